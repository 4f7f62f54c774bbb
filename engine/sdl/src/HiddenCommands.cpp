#include "HiddenCommands.hpp"

#include "QuadPlacement.hpp"
#include "TriangleDrawing.hpp"

#include <array>
#include <optional>
#include <variant>

namespace engine::sdl {

namespace {

// A thousandth of a pixel absorbs the rounding of a picture fitted to the frame exactly.
constexpr float kSlack = 1e-3f;

bool coversTarget(const SDL_FRect& to, const DrawTarget& target) {
    return to.x <= kSlack && to.y <= kSlack && to.x + to.w >= static_cast<float>(target.size.x) - kSlack &&
           to.y + to.h >= static_cast<float>(target.size.y) - kSlack;
}

bool isDrawing(const DrawCommand& command) {
    return std::holds_alternative<TriangleBatch>(command) || std::holds_alternative<SpriteQuad>(command) ||
           std::holds_alternative<TextQuad>(command) || std::holds_alternative<LayerShow>(command);
}

// The commands drawn into one target, and the last that covers it.
struct Scope {
    DrawTarget target;
    std::size_t begin = 0;
    std::size_t cover = 0;
    bool covered = false;
    std::size_t clipDepth = 0;
};

// Hides the scope's drawing before its last cover, leaving inner layers' painting to theirs.
void hideCovered(const std::vector<DrawCommand>& commands, const Scope& scope, std::vector<bool>& hidden) {
    if (!scope.covered) {
        return;
    }
    int depth = 0;
    for (std::size_t i = scope.begin; i < scope.cover; ++i) {
        const DrawCommand& command = commands[i];
        if (std::holds_alternative<LayerPaintBegin>(command)) {
            ++depth;
        } else if (std::holds_alternative<LayerPaintEnd>(command)) {
            --depth;
        } else if (depth == 0 && isDrawing(command)) {
            hidden[i] = true;
        }
    }
}

} // namespace

bool coversOpaquely(const DrawCommand& command, const DrawTarget& target) {
    if (const auto* show = std::get_if<LayerShow>(&command)) {
        const SdlTexture* texture = SdlTexture::of(show->texture.get());
        if (texture == nullptr || texture->get() == nullptr || !texture->drawsOpaque()) {
            return false;
        }
        return coversTarget(
            {static_cast<float>(show->pixelX - target.originX), static_cast<float>(show->pixelY - target.originY),
             static_cast<float>(texture->getPixelWidth()), static_cast<float>(texture->getPixelHeight())},
            target);
    }
    if (const auto* batch = std::get_if<TriangleBatch>(&command)) {
        // An opaque fill over everything (a screen's plain backdrop) starts its batch.
        if (batch->vertices.size() < 6 || !allOpaque(batch->vertices.data(), batch->vertices.data() + 6)) {
            return false;
        }
        std::array<SDL_Vertex, 6> corners{};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Color4B color = batch->vertices[i].color;
            corners[i] = {target.toPixels(batch->vertices[i].position), {color.r, color.g, color.b, color.a}, {}};
        }
        const std::optional<SDL_FRect> fill = asFilledRect(corners.data());
        return fill && coversTarget(*fill, target);
    }
    const auto* quad = std::get_if<SpriteQuad>(&command);
    const SdlTexture* texture = quad != nullptr ? SdlTexture::of(quad->texture.get()) : nullptr;
    if (texture == nullptr || texture->get() == nullptr || !texture->drawsOpaque() ||
        !allOpaque(quad->corners.data(), quad->corners.data() + 4)) {
        return false;
    }
    const std::optional<RectCopy> copy = asRectCopy(pixelCorners(*quad, target.toPixels), textureSize(texture->get()));
    return copy && copy->angle == 0.0 && copy->flip == SDL_FLIP_NONE && coversTarget(copy->destination, target);
}

void findHiddenCommands(const DrawList& list, const ViewMapping& view, std::vector<bool>& hidden) {
    const std::vector<DrawCommand>& commands = list.commands;
    hidden.assign(commands.size(), false);
    std::vector<Scope> scopes;
    scopes.push_back({DrawTarget::frame(view)});
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (const auto* begin = std::get_if<LayerPaintBegin>(&command)) {
            Scope layer{DrawTarget::layer(SdlTexture::of(begin->target.get()), begin->pixelX, begin->pixelY, view)};
            layer.begin = i + 1;
            scopes.push_back(layer);
            continue;
        }
        if (std::holds_alternative<LayerPaintEnd>(command) && scopes.size() > 1) {
            const Scope& layer = scopes.back();
            hideCovered(commands, layer, hidden);
            if (layer.target.texture != nullptr) {
                layer.target.texture->setDrawsOpaque(layer.covered);
            }
            scopes.pop_back();
            continue;
        }
        Scope& scope = scopes.back();
        if (std::holds_alternative<ClipPush>(command)) {
            ++scope.clipDepth;
        } else if (std::holds_alternative<ClipPop>(command)) {
            scope.clipDepth -= scope.clipDepth > 0 ? 1 : 0;
        } else if (scope.clipDepth == 0 && coversOpaquely(command, scope.target)) {
            scope.cover = i;
            scope.covered = true;
        }
    }
    hideCovered(commands, scopes.front(), hidden);
}

} // namespace engine::sdl
