#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/WidgetText.hpp"

#include <memory>
#include <string>

namespace engine {

/// A text in the system font or a TTF file. Its content size comes from the backend's text
/// measurement, redone only when the text or its style changes; a wrapping width fixes the
/// width, dimensions with a height fix both.
class Label : public Node {
public:
    /// An empty label in the system font at 12 points.
    [[nodiscard]] static std::unique_ptr<Label> create();
    /// `font` names the system font (any name but a ".ttf" file is the system font).
    [[nodiscard]] static std::unique_ptr<Label> createWithSystemFont(const std::string& text, const std::string& font,
                                                                     float fontSize);
    /// `fontFile` is a TTF file under the asset root.
    [[nodiscard]] static std::unique_ptr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                                              float fontSize);

    Label();

    [[nodiscard]] const char* getTypeName() const override;
    [[nodiscard]] std::string getDumpText() const override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const;
    void setSystemFontName(const std::string& font);
    void setSystemFontSize(float fontSize);
    [[nodiscard]] float getSystemFontSize() const;
    void setTTFFont(const std::string& fontFile, float fontSize);
    [[nodiscard]] const std::string& getFontFile() const;
    [[nodiscard]] float getFontSize() const;
    void setAlignment(TextAlignment alignment);
    [[nodiscard]] TextAlignment getAlignment() const;
    /// Wraps at `width` points (0: no wrapping); the content width becomes `width`.
    void setWidth(float width);
    [[nodiscard]] float getWidth() const;
    /// Wrapping width and a fixed height (0 height: measured).
    void setDimensions(float width, float height);
    /// The colour of the glyphs, multiplied by the node's colour and opacity.
    void setTextColor(Color4B color);
    [[nodiscard]] Color4B getTextColor() const;
    [[nodiscard]] const TextStyle& getTextStyle() const;
    /// The backend's handle to the text as measured (its raster, in a real backend), which frames
    /// draw through; a new one after each change of the text, its style or the view's scale.
    /// nullptr while there were no services to measure it.
    [[nodiscard]] const std::shared_ptr<const TextHandle>& getTextHandle() const;

protected:
    void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) override;
    /// Measures the text again at the new scale.
    void onViewScaleChanged() override;

private:
    void restyle();

    WidgetText m_text;
    float m_fixedHeight = 0.0f;
    Color4B m_textColor = Color4B::White;
};

} // namespace engine
