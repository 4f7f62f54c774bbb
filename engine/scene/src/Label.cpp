#include "engine/scene/Label.hpp"

#include "engine/render/Backend.hpp"
#include "engine/render/DrawHelpers.hpp"
#include "engine/scene/TreeContext.hpp"

namespace engine {

std::unique_ptr<Label> Label::create() {
    auto label = std::make_unique<Label>();
    label->restyle();
    return label;
}

std::unique_ptr<Label> Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize) {
    auto label = std::make_unique<Label>();
    label->m_text.setText(text);
    // A font file given as a system font name is used as that file.
    label->m_text.setFontFile(WidgetText::fontFileFor(font));
    label->m_text.setFontSize(fontSize);
    label->restyle();
    return label;
}

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto label = std::make_unique<Label>();
    label->m_text.setText(text);
    label->m_text.setFontFile(fontFile);
    label->m_text.setFontSize(fontSize);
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
    return m_text.style().text;
}

void Label::setString(const std::string& text) {
    if (text != m_text.style().text) {
        m_text.setText(text);
        restyle();
    }
}

const std::string& Label::getString() const {
    return m_text.style().text;
}

void Label::setSystemFontName(const std::string& font) {
    m_text.setFontFile(WidgetText::fontFileFor(font));
    restyle();
}

void Label::setSystemFontSize(float fontSize) {
    m_text.setFontSize(fontSize);
    restyle();
}

float Label::getSystemFontSize() const {
    return m_text.style().fontSize;
}

void Label::setTTFFont(const std::string& fontFile, float fontSize) {
    m_text.setFontFile(fontFile);
    m_text.setFontSize(fontSize);
    restyle();
}

const std::string& Label::getFontFile() const {
    return m_text.style().fontFile;
}
float Label::getFontSize() const {
    return m_text.style().fontSize;
}

void Label::setAlignment(TextAlignment alignment) {
    m_text.setAlignment(alignment);
    restyle();
}

TextAlignment Label::getAlignment() const {
    return m_text.style().alignment;
}

void Label::setWidth(float width) {
    m_text.setWrapWidth(width);
    restyle();
}

float Label::getWidth() const {
    return m_text.style().wrapWidth;
}

void Label::setDimensions(float width, float height) {
    m_fixedHeight = height > 0.0f ? height : 0.0f;
    setWidth(width);
}

void Label::setTextColor(Color4B color) {
    if (color != m_textColor) {
        m_textColor = color;
        markDrawingChanged();
    }
}
Color4B Label::getTextColor() const {
    return m_textColor;
}
const TextStyle& Label::getTextStyle() const {
    return m_text.style();
}
const std::shared_ptr<const TextHandle>& Label::getTextHandle() const {
    return m_text.getHandle();
}

void Label::restyle() {
    // Every change of the style forgets the measurement.
    if (!m_text.isMeasured()) {
        markDrawingChanged();
    }
    const std::shared_ptr<TreeContext> context = getTreeContext("measure text");
    if (m_text.measure(context ? &context->getBackend() : nullptr)) {
        setContentSize(m_text.boxSize(m_fixedHeight));
    }
}

void Label::onViewScaleChanged() {
    m_text.forgetMeasurement();
    restyle();
}

void Label::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    if (!m_text.isMeasured()) {
        // Styled while there were no services to measure it.
        restyle();
    }
    m_text.append(out, draw::tinted(m_textColor, getColor(), opacity), toScene, Vec2::Zero, getContentSize());
}

} // namespace engine
