#include "engine/Text.hpp"

#include "DrawHelpers.hpp"
#include "WidgetText.hpp"
#include "engine/DrawListBuilder.hpp"

#include <optional>

namespace engine {

namespace {
constexpr float kDefaultFontSize = 12.0f;
} // namespace

std::unique_ptr<Text> Text::create() {
    auto text = std::make_unique<Text>();
    text->restyle();
    return text;
}

std::unique_ptr<Text> Text::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto widget = std::make_unique<Text>();
    widget->initWithText(text, fontFile, fontSize);
    return widget;
}

Text::Text() {
    m_style.fontSize = kDefaultFontSize;
}

Text::~Text() = default;

bool Text::initWithText(const std::string& text, const std::string& fontFile, float fontSize) {
    m_style.text = text;
    m_fontName = fontFile;
    m_style.fontFile = widget_text::fontFileFor(fontFile);
    m_style.fontSize = fontSize;
    restyle();
    return true;
}

const char* Text::getTypeName() const {
    return "Text";
}
std::string Text::getDumpText() const {
    return m_style.text;
}

void Text::setString(const std::string& text) {
    if (text != m_style.text) {
        m_style.text = text;
        restyle();
    }
}

const std::string& Text::getString() const {
    return m_style.text;
}

void Text::setFontName(const std::string& fontFile) {
    m_fontName = fontFile;
    m_style.fontFile = widget_text::fontFileFor(fontFile);
    restyle();
}

const std::string& Text::getFontName() const {
    return m_fontName;
}

void Text::setFontSize(float fontSize) {
    m_style.fontSize = fontSize;
    restyle();
}

float Text::getFontSize() const {
    return m_style.fontSize;
}

void Text::setTextAreaWidth(float width) {
    m_style.wrapWidth = width > 0.0f ? width : 0.0f;
    restyle();
}

float Text::getTextAreaWidth() const {
    return m_style.wrapWidth;
}

void Text::setTextHorizontalAlignment(TextAlignment alignment) {
    m_style.alignment = alignment;
    restyle();
}

TextAlignment Text::getTextHorizontalAlignment() const {
    return m_style.alignment;
}
void Text::setTextColor(Color4B color) {
    m_textColor = color;
}
Color4B Text::getTextColor() const {
    return m_textColor;
}
const TextStyle& Text::getTextStyle() const {
    return m_style;
}

void Text::restyle() {
    // Measuring may rasterise in a real backend, so it happens only when the style changes.
    const std::optional<Size> measured = widget_text::measure(m_style);
    if (!measured) {
        return;
    }
    m_measuredStyle = m_style;
    m_measured = true;
    setContentSize({m_style.wrapWidth > 0.0f ? m_style.wrapWidth : measured->width, measured->height});
}

void Text::onViewScaleChanged() {
    m_measured = false;
    restyle();
}

void Text::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    if (!m_measured || m_measuredStyle != m_style) {
        // Made before the director existed.
        restyle();
    }
    widget_text::append(out, m_style, draw::tinted(m_textColor, getColor(), opacity), toScene, Vec2::Zero,
                        getContentSize());
}

} // namespace engine
