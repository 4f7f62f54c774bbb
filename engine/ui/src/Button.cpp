#include "engine/ui/Button.hpp"

#include "engine/render/Backend.hpp"
#include "engine/render/DrawHelpers.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/TreeContext.hpp"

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
    m_title.setFontSize(kDefaultTitleFontSize);
    m_title.setAlignment(TextAlignment::Center);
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
    return m_title.style().text;
}
std::string Button::getDumpImage() const {
    return m_normalImage;
}

bool Button::loadTextureNormal(const std::string& normalImage) {
    m_normalImage = normalImage;
    // The backend logs a picture it cannot load.
    const std::shared_ptr<TreeContext> context = getTreeContext("load a picture");
    m_normalTexture = context ? context->getBackend().loadTexture(normalImage) : nullptr;
    markDrawingChanged();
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
    m_title.setText(text);
    updateContentSize();
}

const std::string& Button::getTitleText() const {
    return m_title.style().text;
}

void Button::setTitleFontSize(float size) {
    m_title.setFontSize(size);
    updateContentSize();
}

float Button::getTitleFontSize() const {
    return m_title.style().fontSize;
}

void Button::setTitleFontName(const std::string& fontName) {
    m_titleFontName = fontName;
    m_title.setFontFile(WidgetText::fontFileFor(fontName));
    updateContentSize();
}

const std::string& Button::getTitleFontName() const {
    return m_titleFontName;
}
void Button::setTitleColor(Color3B color) {
    if (color != m_titleColor) {
        m_titleColor = color;
        markDrawingChanged();
    }
}
Color3B Button::getTitleColor() const {
    return m_titleColor;
}

Size Button::getTitleSize() const {
    if (m_title.style().text.empty()) {
        return Size::Zero;
    }
    if (!m_title.isMeasured()) {
        const std::shared_ptr<TreeContext> context = getTreeContext("measure text");
        if (!m_title.measure(context ? &context->getBackend() : nullptr)) {
            return Size::Zero;
        }
    }
    return m_title.getMeasuredSize();
}

void Button::updateContentSize() {
    // Every change of the title forgets its measurement.
    if (!m_title.isMeasured()) {
        markDrawingChanged();
    }
    if (m_normalTexture) {
        setContentSize(picture::sizeInPoints(*m_normalTexture, getTreeContext("size a picture").get()));
    } else {
        // Without a picture the title is what there is to touch.
        setContentSize(getTitleSize());
    }
}

void Button::onViewScaleChanged() {
    m_title.forgetMeasurement();
    updateContentSize();
}

void Button::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    picture::append(out, m_normalTexture, toScene, getContentSize(), getColor(), opacity);
    drawTitle(out, toScene, opacity);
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
    m_title.append(out, color, toScene, origin, titleSize);
}

} // namespace engine
