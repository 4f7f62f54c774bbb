#include "engine/ui/Text.hpp"

#include "engine/render/Backend.hpp"
#include "engine/render/DrawHelpers.hpp"
#include "engine/scene/TreeContext.hpp"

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
    m_text.setFontSize(kDefaultFontSize);
}

Text::~Text() = default;

bool Text::initWithText(const std::string& text, const std::string& fontFile, float fontSize) {
    m_text.setText(text);
    m_fontName = fontFile;
    m_text.setFontFile(WidgetText::fontFileFor(fontFile));
    m_text.setFontSize(fontSize);
    restyle();
    return true;
}

const char* Text::getTypeName() const {
    return "Text";
}
std::string Text::getDumpText() const {
    return m_text.style().text;
}

void Text::setString(const std::string& text) {
    if (text != m_text.style().text) {
        m_text.setText(text);
        restyle();
    }
}

const std::string& Text::getString() const {
    return m_text.style().text;
}

void Text::setFontName(const std::string& fontFile) {
    m_fontName = fontFile;
    m_text.setFontFile(WidgetText::fontFileFor(fontFile));
    restyle();
}

const std::string& Text::getFontName() const {
    return m_fontName;
}

void Text::setFontSize(float fontSize) {
    m_text.setFontSize(fontSize);
    restyle();
}

float Text::getFontSize() const {
    return m_text.style().fontSize;
}

void Text::setTextAreaWidth(float width) {
    m_text.setWrapWidth(width);
    restyle();
}

float Text::getTextAreaWidth() const {
    return m_text.style().wrapWidth;
}

void Text::setTextHorizontalAlignment(TextAlignment alignment) {
    m_text.setAlignment(alignment);
    restyle();
}

TextAlignment Text::getTextHorizontalAlignment() const {
    return m_text.style().alignment;
}
void Text::setTextColor(Color4B color) {
    if (color != m_textColor) {
        m_textColor = color;
        markDrawingChanged();
    }
}
Color4B Text::getTextColor() const {
    return m_textColor;
}
const TextStyle& Text::getTextStyle() const {
    return m_text.style();
}

void Text::restyle() {
    // Every change of the style forgets the measurement.
    if (!m_text.isMeasured()) {
        markDrawingChanged();
    }
    const std::shared_ptr<TreeContext> context = getTreeContext("measure text");
    if (m_text.measure(context ? &context->getBackend() : nullptr)) {
        setContentSize(m_text.boxSize(0.0f));
    }
}

void Text::onViewScaleChanged() {
    m_text.forgetMeasurement();
    restyle();
}

void Text::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    if (!m_text.isMeasured()) {
        // Styled while there were no services to measure it.
        restyle();
    }
    m_text.append(out, draw::tinted(m_textColor, getColor(), opacity), toScene, Vec2::Zero, getContentSize());
}

} // namespace engine
