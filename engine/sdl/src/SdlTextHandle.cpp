#include "SdlTextHandle.hpp"

#include "TextRasterizer.hpp"

#include <utility>

namespace engine::sdl {

namespace {
// Its address names our handles.
constexpr char kSdlTextHandleKind = 0;

Size sizeInPoints(const TextRaster& raster, float pixelsPerPoint) {
    return {static_cast<float>(raster.pixelWidth) / pixelsPerPoint,
            static_cast<float>(raster.pixelHeight) / pixelsPerPoint};
}
} // namespace

SdlTextHandle::SdlTextHandle(TextStyle style, float pixelsPerPoint, TextRaster measured)
    : TextHandle(&kSdlTextHandleKind, std::move(style), sizeInPoints(measured, pixelsPerPoint), pixelsPerPoint),
      m_measured(std::move(measured)) {}

const SdlTextHandle* SdlTextHandle::of(const TextHandle* handle) {
    return handle != nullptr && handle->getKind() == &kSdlTextHandleKind ? static_cast<const SdlTextHandle*>(handle)
                                                                         : nullptr;
}

const TextRaster& SdlTextHandle::measured() const {
    return m_measured;
}

const TextRaster& SdlTextHandle::rasterAt(float pixelsPerPoint, TextRasterizer& rasterizer) const {
    if (pixelsPerPoint == getPixelsPerPoint()) {
        return m_measured;
    }
    if (pixelsPerPoint != m_otherPixelsPerPoint) {
        m_other = rasterizer.rasterFor(getStyle(), pixelsPerPoint);
        m_otherPixelsPerPoint = pixelsPerPoint;
    }
    return m_other;
}

} // namespace engine::sdl
