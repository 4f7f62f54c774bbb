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
    /// The raster for drawing at `pixelsPerPoint`: the measured one at its own scale, else the
    /// one kept from the last call at that scale, else `rasterizer`'s, kept for the next call.
    /// While the size changes from one call to the next (a label pulsing), it is the raster at
    /// the nearest of a few steps instead (a quarter octave apart, from the measured scale), so
    /// an animation rasterises a handful of sizes, not one a frame; isExact() then says so.
    [[nodiscard]] const TextRaster& rasterAt(float pixelsPerPoint, TextRasterizer& rasterizer) const;
    /// Whether the last rasterAt() gave the raster at the size asked for.
    [[nodiscard]] bool isExact() const;

    /// Steps of the sizes drawn while the size changes, per doubling.
    static constexpr float StepsPerOctave = 4.0f;

private:
    TextRaster m_measured;
    // Remembered between frames: a frame only draws, it changes nothing a node could see.
    mutable float m_otherPixelsPerPoint = 0.0f;
    mutable TextRaster m_other;
    mutable float m_lastAsked = 0.0f;
    mutable bool m_exact = true;
};

} // namespace engine::sdl
