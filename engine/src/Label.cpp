#include "engine/Label.hpp"

#include "DrawHelpers.hpp"
#include "engine/Backend.hpp"
#include "engine/Director.hpp"
#include "engine/DrawListBuilder.hpp"

namespace engine {

namespace {

bool isFontFile(const std::string& font) {
    constexpr const char* kSuffix = ".ttf";
    return font.size() > 4 && font.compare(font.size() - 4, 4, kSuffix) == 0;
}

} // namespace

std::unique_ptr<Label> Label::create() {
    auto label = std::make_unique<Label>();
    label->restyle();
    return label;
}

std::unique_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize) {
    auto label = std::make_unique<Label>();
    label->m_style.text = text;
    // A font file given as a system font name is used as that file.
    label->m_style.fontFile = isFontFile(font) ? font : std::string();
    label->m_style.fontSize = fontSize;
    label->restyle();
    return label;
}

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto label = std::make_unique<Label>();
    label->m_style.text = text;
    label->m_style.fontFile = fontFile;
    label->m_style.fontSize = fontSize;
    label->restyle();
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

const char* Label::getTypeName() const {
    return "Label";
}
std::string Label::getDumpText() const {
    return m_style.text;
}

void Label::setString(const std::string& text) {
    if (text != m_style.text) {
        m_style.text = text;
        restyle();
    }
}

const std::string& Label::getString() const {
    return m_style.text;
}

void Label::setSystemFontName(const std::string& font) {
    m_style.fontFile = isFontFile(font) ? font : std::string();
    restyle();
}

void Label::setSystemFontSize(float fontSize) {
    m_style.fontSize = fontSize;
    restyle();
}

float Label::getSystemFontSize() const {
    return m_style.fontSize;
}

void Label::setTTFFont(const std::string& fontFile, float fontSize) {
    m_style.fontFile = fontFile;
    m_style.fontSize = fontSize;
    restyle();
}

const std::string& Label::getFontFile() const {
    return m_style.fontFile;
}
float Label::getFontSize() const {
    return m_style.fontSize;
}

void Label::setAlignment(TextAlignment alignment) {
    m_style.alignment = alignment;
    restyle();
}

TextAlignment Label::getAlignment() const {
    return m_style.alignment;
}

void Label::setWidth(float width) {
    m_style.wrapWidth = width > 0.0f ? width : 0.0f;
    restyle();
}

float Label::getWidth() const {
    return m_style.wrapWidth;
}

void Label::setDimensions(float width, float height) {
    m_fixedHeight = height > 0.0f ? height : 0.0f;
    setWidth(width);
}

void Label::setTextColor(Color4B color) {
    m_textColor = color;
}
Color4B Label::getTextColor() const {
    return m_textColor;
}
const TextStyle& Label::getTextStyle() const {
    return m_style;
}

void Label::restyle() {
    Director* director = Director::getInstance();
    if (director == nullptr) {
        return;
    }
    // Measuring may rasterise glyphs in a real backend, so it is done once per style.
    if (!m_measured || m_measuredStyle != m_style) {
        m_measuredSize = director->getBackend().measureText(m_style);
        m_measuredStyle = m_style;
        m_measured = true;
    }
    setContentSize({m_style.wrapWidth > 0.0f ? m_style.wrapWidth : m_measuredSize.width,
                    m_fixedHeight > 0.0f ? m_fixedHeight : m_measuredSize.height});
}

void Label::onViewScaleChanged() {
    m_measured = false;
    restyle();
}

void Label::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    if (!m_measured) {
        // Made before the director existed.
        restyle();
    }
    if (m_style.text.empty()) {
        return;
    }
    const Color4B color = draw::tinted(m_textColor, getColor(), opacity);
    if (color.a == 0) {
        return;
    }
    TextQuad& text = out.addText();
    text.style = m_style;
    text.color = color;
    text.corners = draw::corners(toScene, getContentSize());
}

} // namespace engine
