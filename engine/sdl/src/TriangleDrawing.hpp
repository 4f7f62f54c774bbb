#pragma once

#include "PixelMapping.hpp"
#include "engine/render/DrawList.hpp"

#include <SDL.h>
#include <vector>

namespace engine::sdl {

/// Draws coloured triangles (every three vertices one triangle; a stray remainder is ignored).
/// Pairs that make an axis-aligned rectangle of one colour are filled as rectangles, several
/// times faster in the software renderer; blending is skipped where everything is opaque.
/// scratch is reused between calls to spare an allocation per batch.
///
/// firstOnBlack says that the software renderer draws and the target holds nothing but its
/// opaque black clear yet. A translucent rectangle first in the batch then needs no blending:
/// it is filled with its colour as blended over black, (r * a / 255, ..., 255), which is exactly
/// what the software renderer's blend gives there (a screen's tinted backdrop, drawn each frame).
void drawColoredTriangles(SDL_Renderer* renderer, const std::vector<ColoredVertex>& vertices,
                          const PixelMapping& toPixels, std::vector<SDL_Vertex>& scratch, bool firstOnBlack);

/// Whether every vertex in [begin, end) is fully opaque.
template <typename Vertex>
[[nodiscard]] bool allOpaque(const Vertex* begin, const Vertex* end) {
    for (const Vertex* vertex = begin; vertex != end; ++vertex) {
        if (vertex->color.a != 255) {
            return false;
        }
    }
    return true;
}

} // namespace engine::sdl
