#include "engine/WidgetText.hpp"

#include "DrawHelpers.hpp"
#include "engine/Backend.hpp"
#include "engine/DrawListBuilder.hpp"

namespace engine {

std::string WidgetText::fontFileFor(const std::string& fontName) {
    constexpr std::size_t kSuffixLength = 4;
    const bool isTtf = fontName.size() > kSuffixLength &&
                       fontName.compare(fontName.size() - kSuffixLength, kSuffixLength, ".ttf") == 0;
    return isTtf ? fontName : std::string();
}

TextStyle& WidgetText::style() {
    return m_style;
}
const TextStyle& WidgetText::style() const {
    return m_style;
}

bool WidgetText::measure(Backend* backend) {
    if (isMeasured()) {
        return true;
    }
    if (backend == nullptr) {
        return false;
    }
    m_measuredSize = backend->measureText(m_style);
    m_measuredStyle = m_style;
    m_measured = true;
    return true;
}

void WidgetText::forgetMeasurement() {
    m_measured = false;
}

bool WidgetText::isMeasured() const {
    return m_measured && m_measuredStyle == m_style;
}

Size WidgetText::getMeasuredSize() const {
    return m_measuredSize;
}

Size WidgetText::boxSize(float fixedHeight) const {
    return {m_style.wrapWidth > 0.0f ? m_style.wrapWidth : m_measuredSize.width,
            fixedHeight > 0.0f ? fixedHeight : m_measuredSize.height};
}

void WidgetText::append(DrawListBuilder& out, Color4B color, const AffineTransform& toScene, Vec2 origin,
                        Size size) const {
    if (m_style.text.empty() || color.a == 0 || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    const AffineTransform shift{1.0f, 0.0f, 0.0f, 1.0f, origin.x, origin.y};
    TextQuad& text = out.addText();
    text.style = m_style;
    text.color = color;
    text.corners = draw::corners(toScene * shift, size);
}

} // namespace engine
