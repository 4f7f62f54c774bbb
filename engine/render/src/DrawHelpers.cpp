#include "engine/render/DrawHelpers.hpp"

#include <algorithm>
#include <cmath>

namespace engine::draw {

namespace {
std::uint8_t scaleChannel(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(static_cast<float>(channel) * factor, 0.0f, 255.0f)));
}
} // namespace

Color4B tinted(Color4B base, Color3B tint, float opacity) {
    return {scaleChannel(base.r, static_cast<float>(tint.r) / 255.0f),
            scaleChannel(base.g, static_cast<float>(tint.g) / 255.0f),
            scaleChannel(base.b, static_cast<float>(tint.b) / 255.0f), scaleChannel(base.a, opacity)};
}

std::array<Vec2, 4> corners(const AffineTransform& toScene, Size size) {
    return {toScene.apply({0.0f, 0.0f}), toScene.apply({size.width, 0.0f}), toScene.apply({size.width, size.height}),
            toScene.apply({0.0f, size.height})};
}

void appendQuad(TriangleBatch& batch, const std::array<Vec2, 4>& quad, Color4B color) {
    for (int index : {0, 1, 2, 0, 2, 3}) {
        batch.vertices.push_back({quad[static_cast<std::size_t>(index)], color});
    }
}

bool lineCorners(Vec2 from, Vec2 to, float width, std::array<Vec2, 4>& out) {
    const Vec2 along = to - from;
    const float length = along.length();
    if (length <= 0.0f || width <= 0.0f) {
        return false;
    }
    const Vec2 normal = Vec2{-along.y, along.x} * (width / 2.0f / length);
    out = {from - normal, to - normal, to + normal, from + normal};
    return true;
}

void appendLine(TriangleBatch& batch, const AffineTransform& toScene, Vec2 from, Vec2 to, float width, Color4B color) {
    std::array<Vec2, 4> quad;
    if (!lineCorners(from, to, width, quad)) {
        return;
    }
    for (Vec2& corner : quad) {
        corner = toScene.apply(corner);
    }
    appendQuad(batch, quad, color);
}

} // namespace engine::draw
