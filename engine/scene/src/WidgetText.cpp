#include "engine/scene/WidgetText.hpp"

#include "engine/render/Backend.hpp"
#include "engine/render/DrawHelpers.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/render/TextHandle.hpp"

namespace engine {

std::string WidgetText::fontFileFor(const std::string& fontName) {
    constexpr std::size_t kSuffixLength = 4;
    const bool isTtf = fontName.size() > kSuffixLength &&
                       fontName.compare(fontName.size() - kSuffixLength, kSuffixLength, ".ttf") == 0;
    return isTtf ? fontName : std::string();
}

const TextStyle& WidgetText::style() const {
    return m_style;
}

namespace {
// Sets `field`, and says whether that changed it.
template <typename T>
bool change(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}
} // namespace

void WidgetText::setText(const std::string& text) {
    if (change(m_style.text, text)) {
        m_handle.reset();
    }
}
void WidgetText::setFontFile(const std::string& fontFile) {
    if (change(m_style.fontFile, fontFile)) {
        m_handle.reset();
    }
}
void WidgetText::setFontSize(float fontSize) {
    if (change(m_style.fontSize, fontSize)) {
        m_handle.reset();
    }
}
void WidgetText::setWrapWidth(float wrapWidth) {
    if (change(m_style.wrapWidth, wrapWidth > 0.0f ? wrapWidth : 0.0f)) {
        m_handle.reset();
    }
}
void WidgetText::setAlignment(TextAlignment alignment) {
    if (change(m_style.alignment, alignment)) {
        m_handle.reset();
    }
}

bool WidgetText::measure(Backend* backend) {
    if (m_handle) {
        return true;
    }
    if (backend == nullptr) {
        return false;
    }
    m_handle = backend->prepareText(m_style);
    return m_handle != nullptr;
}

void WidgetText::forgetMeasurement() {
    m_handle.reset();
}

bool WidgetText::isMeasured() const {
    return m_handle != nullptr;
}

Size WidgetText::getMeasuredSize() const {
    return m_handle ? m_handle->getSize() : Size::Zero;
}

const std::shared_ptr<const TextHandle>& WidgetText::getHandle() const {
    return m_handle;
}

Size WidgetText::boxSize(float fixedHeight) const {
    const Size measured = getMeasuredSize();
    return {m_style.wrapWidth > 0.0f ? m_style.wrapWidth : measured.width,
            fixedHeight > 0.0f ? fixedHeight : measured.height};
}

void WidgetText::append(DrawListBuilder& out, Color4B color, const AffineTransform& toScene, Vec2 origin,
                        Size size) const {
    if (!m_handle || m_style.text.empty() || color.a == 0 || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    TextQuad& text = out.addText();
    // The slot mostly holds this handle from the frame before: no count to change then.
    if (text.handle != m_handle) {
        text.handle = m_handle;
    }
    text.color = color;
    // Most texts fill their node from its origin: no shift to compose then.
    text.corners = origin == Vec2::Zero
                       ? draw::corners(toScene, size)
                       : draw::corners(toScene * AffineTransform{1.0f, 0.0f, 0.0f, 1.0f, origin.x, origin.y}, size);
}

} // namespace engine
