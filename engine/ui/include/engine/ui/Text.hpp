#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/scene/WidgetText.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <string>

namespace engine {

/// A text widget: one text in a TTF font (or the system font), drawn at its size on screen.
/// Its content size is the backend's measurement of the text, redone only when the text or its
/// style changes. Touch is off unless enabled.
class Text : public Widget {
public:
    /// An empty text in the system font at 12 points.
    [[nodiscard]] static std::unique_ptr<Text> create();
    /// `fontFile` is a TTF file under the asset root ("" or any name but a ".ttf" file: the
    /// system font); `fontSize` in points.
    [[nodiscard]] static std::unique_ptr<Text> create(const std::string& text, const std::string& fontFile,
                                                      float fontSize);

    Text();
    ~Text() override;

    bool initWithText(const std::string& text, const std::string& fontFile, float fontSize);
    [[nodiscard]] const char* getTypeName() const override;
    [[nodiscard]] std::string getDumpText() const override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const;
    void setFontName(const std::string& fontFile);
    [[nodiscard]] const std::string& getFontName() const;
    void setFontSize(float fontSize);
    [[nodiscard]] float getFontSize() const;
    /// Wraps at `width` points (0: one line per line break).
    void setTextAreaWidth(float width);
    [[nodiscard]] float getTextAreaWidth() const;
    void setTextHorizontalAlignment(TextAlignment alignment);
    [[nodiscard]] TextAlignment getTextHorizontalAlignment() const;
    /// The glyphs' colour, multiplied by the node's colour and opacity. White unless set.
    void setTextColor(Color4B color);
    [[nodiscard]] Color4B getTextColor() const;
    [[nodiscard]] const TextStyle& getTextStyle() const;

protected:
    void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) override;
    /// Measures the text again at the new scale.
    void onViewScaleChanged() override;

private:
    void restyle();

    std::string m_fontName;
    WidgetText m_text;
    Color4B m_textColor = Color4B::White;
};

} // namespace engine
