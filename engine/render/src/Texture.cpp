#include "engine/render/Texture.hpp"

namespace engine {

Texture::Texture(int pixelWidth, int pixelHeight, bool opaque, const void* kind)
    : m_pixelWidth(pixelWidth), m_pixelHeight(pixelHeight), m_opaque(opaque), m_kind(kind) {}

Texture::~Texture() = default;

int Texture::getPixelWidth() const {
    return m_pixelWidth;
}
int Texture::getPixelHeight() const {
    return m_pixelHeight;
}
bool Texture::isOpaque() const {
    return m_opaque;
}
Texture::Filter Texture::getFilter() const {
    return m_filter;
}
void Texture::setFilter(Filter filter) {
    if (filter != m_filter) {
        m_filter = filter;
        markRevised();
    }
}
float Texture::getPixelsPerPoint() const {
    return m_pixelsPerPoint;
}
void Texture::setPixelsPerPoint(float pixelsPerPoint) {
    m_pixelsPerPoint = pixelsPerPoint > 0.0f ? pixelsPerPoint : 0.0f;
}
const void* Texture::getKind() const {
    return m_kind;
}
unsigned Texture::getRevision() const {
    return m_revision;
}
void Texture::markRevised() {
    ++m_revision;
}

} // namespace engine
