#include "QuadPlacement.hpp"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace engine::sdl {

namespace {

// Positions come from float transforms; a hundredth of a pixel is well below what shows.
constexpr float PositionTolerance = 0.01f;
constexpr float TexCoordTolerance = 1e-5f;
constexpr double RadiansToDegrees = 57.295779513082320876798;

bool near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

SDL_FPoint minus(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}

bool samePoint(SDL_FPoint a, SDL_FPoint b, float tolerance) {
    return near(a.x, b.x, tolerance) && near(a.y, b.y, tolerance);
}

int toPixel(float texCoord, int size) {
    return static_cast<int>(std::lround(texCoord * static_cast<float>(size)));
}

} // namespace

std::optional<RectCopy> asRectCopy(const std::array<SDL_Vertex, 4>& corners, SDL_Point textureSize) {
    const SDL_Vertex& bottomLeft = corners[0];
    const SDL_Vertex& bottomRight = corners[1];
    const SDL_Vertex& topRight = corners[2];
    const SDL_Vertex& topLeft = corners[3];
    for (const SDL_Vertex& corner : corners) {
        if (!sameColor(corner.color, bottomLeft.color)) {
            return std::nullopt;
        }
    }
    const SDL_FPoint across = minus(bottomRight.position, bottomLeft.position);
    const SDL_FPoint up = minus(topLeft.position, bottomLeft.position);
    const float width = std::hypot(across.x, across.y);
    const float height = std::hypot(up.x, up.y);
    if (width < PositionTolerance || height < PositionTolerance) {
        return std::nullopt;
    }
    const SDL_FPoint expectedTopRight{bottomLeft.position.x + across.x + up.x, bottomLeft.position.y + across.y + up.y};
    const float dot = across.x * up.x + across.y * up.y;
    if (!samePoint(topRight.position, expectedTopRight, PositionTolerance) ||
        std::fabs(dot) > PositionTolerance * (width + height)) {
        return std::nullopt;
    }
    // Texture coordinates must run along the edges: u across, v up.
    const SDL_FPoint du = minus(bottomRight.tex_coord, bottomLeft.tex_coord);
    const SDL_FPoint dv = minus(topLeft.tex_coord, bottomLeft.tex_coord);
    const SDL_FPoint expectedTexTopRight{bottomLeft.tex_coord.x + du.x + dv.x, bottomLeft.tex_coord.y + du.y + dv.y};
    if (!near(du.y, 0.0f, TexCoordTolerance) || !near(dv.x, 0.0f, TexCoordTolerance) ||
        !samePoint(topRight.tex_coord, expectedTexTopRight, TexCoordTolerance) || near(du.x, 0.0f, TexCoordTolerance) ||
        near(dv.y, 0.0f, TexCoordTolerance)) {
        return std::nullopt;
    }

    RectCopy copy;
    const float u0 = std::min(bottomLeft.tex_coord.x, bottomRight.tex_coord.x);
    const float u1 = std::max(bottomLeft.tex_coord.x, bottomRight.tex_coord.x);
    const float v0 = std::min(bottomLeft.tex_coord.y, topLeft.tex_coord.y);
    const float v1 = std::max(bottomLeft.tex_coord.y, topLeft.tex_coord.y);
    copy.source = {toPixel(u0, textureSize.x), toPixel(v0, textureSize.y),
                   toPixel(u1, textureSize.x) - toPixel(u0, textureSize.x),
                   toPixel(v1, textureSize.y) - toPixel(v0, textureSize.y)};
    if (copy.source.w <= 0 || copy.source.h <= 0) {
        return std::nullopt;
    }
    int flip = SDL_FLIP_NONE;
    if (du.x < 0.0f) {
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    // Normally v falls going up (the texture's top row is v = 0).
    if (dv.y > 0.0f) {
        flip ^= SDL_FLIP_VERTICAL;
    }
    // With y down an unmirrored rectangle turns clockwise from "across" to "up"; the other way
    // round it is mirrored top to bottom.
    if (across.x * up.y - across.y * up.x > 0.0f) {
        flip ^= SDL_FLIP_VERTICAL;
    }
    double angle = static_cast<double>(std::atan2(across.y, across.x)) * RadiansToDegrees;
    // Half a turn with both flips is no turn at all, and SDL copies unturned rectangles fastest.
    if (std::fabs(std::fabs(angle) - 180.0) < 1e-3) {
        angle = 0.0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    if (std::fabs(angle) < 1e-3) {
        angle = 0.0;
    }
    copy.angle = angle;
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    const SDL_FPoint centre{bottomLeft.position.x + (across.x + up.x) / 2.0f,
                            bottomLeft.position.y + (across.y + up.y) / 2.0f};
    copy.destination = {centre.x - width / 2.0f, centre.y - height / 2.0f, width, height};
    return copy;
}

bool isCutBy(const SDL_Rect& clip, const std::array<SDL_Vertex, 4>& corners) {
    float left = corners[0].position.x;
    float right = left;
    float top = corners[0].position.y;
    float bottom = top;
    for (const SDL_Vertex& corner : corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const auto clipLeft = static_cast<float>(clip.x);
    const auto clipTop = static_cast<float>(clip.y);
    const auto clipRight = static_cast<float>(clip.x + clip.w);
    const auto clipBottom = static_cast<float>(clip.y + clip.h);
    const bool outside = right <= clipLeft || left >= clipRight || bottom <= clipTop || top >= clipBottom;
    const bool inside =
        left - 1.0f >= clipLeft && right + 1.0f <= clipRight && top - 1.0f >= clipTop && bottom + 1.0f <= clipBottom;
    return !outside && !inside;
}

std::optional<SDL_FRect> asFilledRect(const SDL_Vertex* sixVertices) {
    float minX = sixVertices[0].position.x;
    float maxX = minX;
    float minY = sixVertices[0].position.y;
    float maxY = minY;
    for (int i = 0; i < 6; ++i) {
        if (!sameColor(sixVertices[i].color, sixVertices[0].color)) {
            return std::nullopt;
        }
        minX = std::min(minX, sixVertices[i].position.x);
        maxX = std::max(maxX, sixVertices[i].position.x);
        minY = std::min(minY, sixVertices[i].position.y);
        maxY = std::max(maxY, sixVertices[i].position.y);
    }
    if (maxX - minX < PositionTolerance || maxY - minY < PositionTolerance) {
        return std::nullopt;
    }
    // Each triangle must use three different corners; the two corners they leave out must be
    // opposite, or the halves overlap and leave a gap.
    int missing[2] = {0, 0};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int used = 0;
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint point = sixVertices[triangle * 3 + i].position;
            const bool right = near(point.x, maxX, PositionTolerance);
            const bool bottom = near(point.y, maxY, PositionTolerance);
            if (!right && !near(point.x, minX, PositionTolerance)) {
                return std::nullopt;
            }
            if (!bottom && !near(point.y, minY, PositionTolerance)) {
                return std::nullopt;
            }
            used |= 1 << ((right ? 1 : 0) | (bottom ? 2 : 0));
        }
        const std::bitset<4> corners(static_cast<unsigned>(used));
        if (corners.count() != 3) {
            return std::nullopt;
        }
        while (corners.test(static_cast<std::size_t>(missing[triangle]))) {
            ++missing[triangle];
        }
    }
    if ((missing[0] ^ missing[1]) != 3) {
        return std::nullopt;
    }
    return SDL_FRect{minX, minY, maxX - minX, maxY - minY};
}

std::array<SDL_Vertex, 4> pixelCorners(const SpriteQuad& quad, const PixelMapping& toPixels) {
    std::array<SDL_Vertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const TexturedVertex& corner = quad.corners[i];
        const Color4B color = corner.color;
        corners[i] = {
            toPixels(corner.position), {color.r, color.g, color.b, color.a}, {corner.texCoord.x, corner.texCoord.y}};
    }
    return corners;
}

} // namespace engine::sdl
