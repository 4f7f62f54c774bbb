#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/render/ViewMapping.hpp"

#include <SDL.h>

namespace engine::sdl {

/// Points (origin bottom-left, y up) to renderer pixels (origin top-left, y down).
struct PixelMapping {
    float scale = 1.0f;
    Vec2 origin;
    float heightPixels = 0.0f;
    /// Whole pixels taken off after mapping (the top-left of a target cut from the frame).
    float shiftX = 0.0f;
    float shiftY = 0.0f;

    /// The frame: scene points through the view.
    [[nodiscard]] static PixelMapping forView(const ViewMapping& view);
    /// A render target: its own pixels, y up.
    [[nodiscard]] static PixelMapping forTarget(float targetHeight);
    /// This mapping into a target whose top-left pixel is pixel (x, y) of this one: every point
    /// lands exactly as many whole pixels up and to the left.
    [[nodiscard]] PixelMapping shiftedBy(int x, int y) const;

    [[nodiscard]] SDL_FPoint operator()(Vec2 point) const;
};

} // namespace engine::sdl
