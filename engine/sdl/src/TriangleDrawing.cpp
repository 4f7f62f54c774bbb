#include "TriangleDrawing.hpp"

#include "QuadPlacement.hpp"

#include <optional>

namespace engine::sdl {

namespace {

void setDrawBlending(SDL_Renderer* renderer, bool opaque) {
    SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void drawTriangleRun(SDL_Renderer* renderer, const SDL_Vertex* begin, const SDL_Vertex* end) {
    if (begin == end) {
        return;
    }
    setDrawBlending(renderer, allOpaque(begin, end));
    SDL_RenderGeometry(renderer, nullptr, begin, static_cast<int>(end - begin), nullptr, 0);
}

// The colour the software renderer's blend leaves on opaque black: its integer arithmetic is
// exact to this for every colour and alpha.
SDL_Color blendedOverBlack(SDL_Color color) {
    const auto scaled = [alpha = static_cast<unsigned>(color.a)](Uint8 channel) {
        return static_cast<Uint8>(static_cast<unsigned>(channel) * alpha / 255U);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), 255};
}

} // namespace

void drawColoredTriangles(SDL_Renderer* renderer, const std::vector<ColoredVertex>& vertices,
                          const PixelMapping& toPixels, std::vector<SDL_Vertex>& scratch, bool firstOnBlack) {
    const std::size_t count = vertices.size() - vertices.size() % 3;
    scratch.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Color4B color = vertices[i].color;
        scratch.push_back({toPixels(vertices[i].position), {color.r, color.g, color.b, color.a}, {0.0f, 0.0f}});
    }
    std::size_t runStart = 0;
    std::size_t next = 0;
    while (next + 6 <= count) {
        const std::optional<SDL_FRect> rect = asFilledRect(&scratch[next]);
        if (!rect) {
            next += 3;
            continue;
        }
        drawTriangleRun(renderer, scratch.data() + runStart, scratch.data() + next);
        const SDL_Color color = firstOnBlack && next == 0 ? blendedOverBlack(scratch[next].color) : scratch[next].color;
        setDrawBlending(renderer, color.a == 255);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer, &*rect);
        next += 6;
        runStart = next;
    }
    drawTriangleRun(renderer, scratch.data() + runStart, scratch.data() + count);
}

} // namespace engine::sdl
