#include "engine/render/TextHandle.hpp"

#include <utility>

namespace engine {

TextHandle::TextHandle(const void* kind, TextStyle style, Size size, float pixelsPerPoint)
    : m_kind(kind), m_style(std::move(style)), m_size(size), m_pixelsPerPoint(pixelsPerPoint) {}

TextHandle::~TextHandle() = default;

const TextStyle& TextHandle::getStyle() const {
    return m_style;
}
Size TextHandle::getSize() const {
    return m_size;
}
float TextHandle::getPixelsPerPoint() const {
    return m_pixelsPerPoint;
}
const void* TextHandle::getKind() const {
    return m_kind;
}

} // namespace engine
