#include "engine/Button.hpp"

#include "DrawHelpers.hpp"
#include "WidgetText.hpp"
#include "engine/Backend.hpp"
#include "engine/Director.hpp"
#include "engine/DrawListBuilder.hpp"
#include "engine/Log.hpp"

#include <array>
#include <optional>
#include <utility>

namespace engine {

namespace {
constexpr float kDefaultTitleFontSize = 12.0f;
} // namespace

std::unique_ptr<Button> Button::create() {
    return std::make_unique<Button>();
}

std::unique_ptr<Button> Button::create(const std::string& normalImage) {
    auto button = std::make_unique<Button>();
    // A missing picture still gives a usable button, as a missing sprite picture does.
    button->initWithImage(normalImage);
    return button;
}

Button::Button() {
    m_titleStyle.fontSize = kDefaultTitleFontSize;
    m_titleStyle.alignment = TextAlignment::Center;
    setTouchEnabled(true);
}

Button::~Button() = default;

bool Button::initWithImage(const std::string& normalImage) {
    return loadTextureNormal(normalImage);
}

const char* Button::getTypeName() const {
    return "Button";
}
std::string Button::getDumpText() const {
    return m_titleStyle.text;
}
std::string Button::getDumpImage() const {
    return m_normalImage;
}

bool Button::loadTextureNormal(const std::string& normalImage) {
    m_normalImage = normalImage;
    m_normalTexture.reset();
    if (Director* director = Director::getInstance()) {
        // The backend logs a picture it cannot load.
        m_normalTexture = director->getBackend().loadTexture(normalImage);
    } else {
        Log::write("BUTTON", "cannot load " + normalImage + ": no director");
    }
    updateContentSize();
    return m_normalTexture != nullptr;
}

const std::string& Button::getNormalImage() const {
    return m_normalImage;
}
const std::shared_ptr<Texture>& Button::getNormalTexture() const {
    return m_normalTexture;
}

void Button::setTitleText(const std::string& text) {
    m_titleStyle.text = text;
    updateContentSize();
}

const std::string& Button::getTitleText() const {
    return m_titleStyle.text;
}

void Button::setTitleFontSize(float size) {
    m_titleStyle.fontSize = size;
    updateContentSize();
}

float Button::getTitleFontSize() const {
    return m_titleStyle.fontSize;
}

void Button::setTitleFontName(const std::string& fontName) {
    m_titleFontName = fontName;
    m_titleStyle.fontFile = widget_text::fontFileFor(fontName);
    updateContentSize();
}

const std::string& Button::getTitleFontName() const {
    return m_titleFontName;
}
void Button::setTitleColor(Color3B color) {
    m_titleColor = color;
}
Color3B Button::getTitleColor() const {
    return m_titleColor;
}

Size Button::getTitleSize() const {
    if (m_titleStyle.text.empty()) {
        return Size::Zero;
    }
    // Measuring may rasterise in a real backend, so it is redone only for a new style.
    if (!m_titleMeasured || m_measuredTitleStyle != m_titleStyle) {
        const std::optional<Size> measured = widget_text::measure(m_titleStyle);
        if (!measured) {
            return Size::Zero;
        }
        m_titleSize = *measured;
        m_measuredTitleStyle = m_titleStyle;
        m_titleMeasured = true;
    }
    return m_titleSize;
}

void Button::updateContentSize() {
    if (m_normalTexture) {
        setContentSize(widget_text::pictureSizeInPoints(*m_normalTexture));
    } else {
        // Without a picture the title is what there is to touch.
        setContentSize(getTitleSize());
    }
}

void Button::onViewScaleChanged() {
    m_titleMeasured = false;
    updateContentSize();
}

void Button::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    drawPicture(out, toScene, opacity);
    drawTitle(out, toScene, opacity);
}

void Button::drawPicture(DrawListBuilder& out, const AffineTransform& toScene, float opacity) const {
    if (!m_normalTexture) {
        return;
    }
    const Color4B color = draw::tinted(Color4B::White, getColor(), opacity);
    if (color.a == 0) {
        return;
    }
    const std::array<Vec2, 4> quad = draw::corners(toScene, getContentSize());
    // Texture rows run top-down, so the bottom-left corner samples (0, 1).
    static constexpr Vec2 kTexCoords[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    SpriteQuad& sprite = out.addSprite();
    sprite.texture = m_normalTexture;
    for (std::size_t i = 0; i < 4; ++i) {
        sprite.corners[i] = TexturedVertex{quad[i], color, kTexCoords[i]};
    }
}

void Button::drawTitle(DrawListBuilder& out, const AffineTransform& toScene, float opacity) const {
    const Size titleSize = getTitleSize();
    if (titleSize.width <= 0.0f || titleSize.height <= 0.0f) {
        return;
    }
    const Color4B color =
        draw::tinted(Color4B{m_titleColor.r, m_titleColor.g, m_titleColor.b, 255}, Color3B::White, opacity);
    const Size content = getContentSize();
    const Vec2 origin{(content.width - titleSize.width) / 2.0f, (content.height - titleSize.height) / 2.0f};
    widget_text::append(out, m_titleStyle, color, toScene, origin, titleSize);
}

} // namespace engine
