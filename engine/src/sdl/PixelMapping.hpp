#pragma once

#include "engine/Vec2.hpp"
#include "engine/ViewMapping.hpp"

#include <SDL.h>

namespace engine::sdl {

/// Points (origin bottom-left, y up) to renderer pixels (origin top-left, y down).
struct PixelMapping {
    float scale = 1.0f;
    Vec2 origin;
    float heightPixels = 0.0f;

    /// The frame: scene points through the view.
    [[nodiscard]] static PixelMapping forView(const ViewMapping& view);
    /// A render target: its own pixels, y up.
    [[nodiscard]] static PixelMapping forTarget(float targetHeight);

    [[nodiscard]] SDL_FPoint operator()(Vec2 point) const;
};

} // namespace engine::sdl
