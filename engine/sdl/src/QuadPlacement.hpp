#pragma once

#include "PixelMapping.hpp"
#include "engine/render/DrawList.hpp"

#include <SDL.h>
#include <array>
#include <optional>

namespace engine::sdl {

/// A textured quad expressed as one SDL_RenderCopyEx: SDL's software renderer copies
/// rectangles exactly and fast (with linear filtering), while its triangle path is slower and
/// samples slightly off.
struct RectCopy {
    SDL_Rect source;
    SDL_FRect destination;
    /// Degrees clockwise about the destination's centre.
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

/// The copy that draws corners (bottom-left, bottom-right, top-right, top-left in frame pixels,
/// y down) with one colour, when they form a rectangle and the texture coordinates an
/// axis-aligned rectangle along its edges; nothing for skewed or unevenly coloured quads.
[[nodiscard]] std::optional<RectCopy> asRectCopy(const std::array<SDL_Vertex, 4>& corners, SDL_Point textureSize);

/// A sprite quad's corners in pixels through `toPixels` (y down), with its colours and texture
/// coordinates.
[[nodiscard]] std::array<SDL_Vertex, 4> pixelCorners(const SpriteQuad& quad, const PixelMapping& toPixels);

/// Whether the clip cuts the quad's corners (frame pixels): it shows in part, not wholly nor
/// not at all. A pixel of slack on each side, as SDL copies into whole pixels.
[[nodiscard]] bool isCutBy(const SDL_Rect& clip, const std::array<SDL_Vertex, 4>& corners);

/// The rectangle that two triangles of one colour cover exactly, when they are the two halves
/// of an axis-aligned rectangle split along a diagonal.
[[nodiscard]] std::optional<SDL_FRect> asFilledRect(const SDL_Vertex* sixVertices);

} // namespace engine::sdl
