#pragma once

#include "TextRasterCache.hpp"
#include "engine/render/TextHandle.hpp"

namespace engine::sdl {

class TextRasterizer;

/// The SDL backend's text handle: the raster the text was measured with at the view's scale,
/// and the one last drawn at another size on screen (a scaled label), so a steady frame draws
/// its texts without a look-up by their strings. Holding the rasters keeps them whatever the
/// raster cache drops.
class SdlTextHandle final : public TextHandle {
public:
    SdlTextHandle(TextStyle style, float pixelsPerPoint, TextRaster measured);

    /// `handle` as one of ours, or nullptr for another backend's (or none).
    [[nodiscard]] static const SdlTextHandle* of(const TextHandle* handle);

    /// The raster at the scale the text was measured at.
    [[nodiscard]] const TextRaster& measured() const;
    /// The raster at `pixelsPerPoint`: the measured one at its own scale, else the one kept from
    /// the last call at that scale, else `rasterizer`'s, kept for the next call.
    [[nodiscard]] const TextRaster& rasterAt(float pixelsPerPoint, TextRasterizer& rasterizer) const;

private:
    TextRaster m_measured;
    // Remembered between frames: a frame only draws, it changes nothing a node could see.
    mutable float m_otherPixelsPerPoint = 0.0f;
    mutable TextRaster m_other;
};

} // namespace engine::sdl
