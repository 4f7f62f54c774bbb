#include "SdlTextHandle.hpp"

#include "TextRasterizer.hpp"

#include <cmath>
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
    // The first size drawn, and one drawn again, is drawn exactly; a size that differs from the
    // last one is a moment of an animation, drawn from the nearest step.
    const bool steady = m_lastAsked == 0.0f || pixelsPerPoint == m_lastAsked;
    m_lastAsked = pixelsPerPoint;
    float wanted = pixelsPerPoint;
    const float measured = getPixelsPerPoint();
    if (!steady && measured > 0.0f && pixelsPerPoint > 0.0f && std::isfinite(pixelsPerPoint)) {
        const float steps = std::round(std::log2(pixelsPerPoint / measured) * StepsPerOctave);
        wanted = measured * std::exp2(steps / StepsPerOctave);
    }
    m_exact = wanted == pixelsPerPoint;
    if (wanted == measured) {
        return m_measured;
    }
    if (wanted != m_otherPixelsPerPoint) {
        m_other = rasterizer.rasterFor(getStyle(), wanted);
        m_otherPixelsPerPoint = wanted;
    }
    return m_other;
}

bool SdlTextHandle::isExact() const {
    return m_exact;
}

} // namespace engine::sdl
