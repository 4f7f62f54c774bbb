#pragma once

#include "PixelMapping.hpp"
#include "SdlTexture.hpp"
#include "engine/render/ClipStack.hpp"
#include "engine/render/ViewMapping.hpp"

#include <SDL.h>

namespace engine::sdl {

/// Where drawing goes: the frame, or a cached layer's target cut from the frame, with the clips
/// pushed while drawing into it.
struct DrawTarget {
    /// nullptr for the frame.
    SdlTexture* texture = nullptr;
    /// The frame pixel of its top-left corner.
    int originX = 0;
    int originY = 0;
    SDL_Point size{0, 0};
    /// Scene points to its own pixels: the frame's mapping, shifted by its origin.
    PixelMapping toPixels;
    ClipStack clips;

    [[nodiscard]] static DrawTarget frame(const ViewMapping& view);
    /// `texture` (nullptr or undrawable: size 0 x 0) with its top-left at frame pixel (x, y).
    [[nodiscard]] static DrawTarget layer(SdlTexture* texture, int x, int y, const ViewMapping& view);
};

} // namespace engine::sdl
