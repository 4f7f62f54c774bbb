#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/WidgetText.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <string>

namespace engine {

/// A touchable picture with an optional title centred on it. Its content size is the picture's
/// size in points (a button without a picture takes its title's size). Touch is on and
/// swallowing is on when made; ENDED (and the click) fire when the finger is lifted inside the
/// button, CANCELED when it is lifted outside. A picture that cannot be loaded leaves the button
/// without one (the backend logs it once).
class Button : public Widget {
public:
    /// A button without picture or title.
    [[nodiscard]] static std::unique_ptr<Button> create();
    /// A button showing `normalImage` (a picture file under the asset root).
    [[nodiscard]] static std::unique_ptr<Button> create(const std::string& normalImage);

    Button();
    ~Button() override;

    /// Loads the picture; false (and no picture) when it cannot be loaded.
    bool initWithImage(const std::string& normalImage);
    [[nodiscard]] const char* getTypeName() const override;
    /// The title.
    [[nodiscard]] std::string getDumpText() const override;
    /// The normal picture file.
    [[nodiscard]] std::string getDumpImage() const override;

    /// Replaces the normal picture; false (and no picture) when it cannot be loaded.
    bool loadTextureNormal(const std::string& normalImage);
    [[nodiscard]] const std::string& getNormalImage() const;
    [[nodiscard]] const std::shared_ptr<Texture>& getNormalTexture() const;

    void setTitleText(const std::string& text);
    [[nodiscard]] const std::string& getTitleText() const;
    /// In points; 12 unless set.
    void setTitleFontSize(float size);
    [[nodiscard]] float getTitleFontSize() const;
    /// A TTF file under the asset root, or "" (or any name but a ".ttf" file) for the system font.
    void setTitleFontName(const std::string& fontName);
    [[nodiscard]] const std::string& getTitleFontName() const;
    /// The title's colour; its alpha is multiplied by the button's opacity. White unless set.
    void setTitleColor(Color3B color);
    [[nodiscard]] Color3B getTitleColor() const;
    /// The title's size in points as measured by the backend (zero without a title).
    [[nodiscard]] Size getTitleSize() const;

protected:
    void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) override;
    /// Measures the title again at the new scale.
    void onViewScaleChanged() override;

private:
    void updateContentSize();
    void drawTitle(DrawListBuilder& out, const AffineTransform& toScene, float opacity) const;

    std::string m_normalImage;
    std::shared_ptr<Texture> m_normalTexture;
    std::string m_titleFontName;
    // Measured when first asked for its size: mutable, as that may happen in a const getter.
    mutable WidgetText m_title;
    Color3B m_titleColor = Color3B::White;
};

} // namespace engine
