#pragma once

#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"

#include <algorithm>
#include <limits>

namespace engine {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Inline, as the draw and
/// visit paths map every corner through one.
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    /// The point mapped by this transform.
    [[nodiscard]] constexpr Vec2 apply(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The vector mapped without the translation.
    [[nodiscard]] constexpr Vec2 applyToVector(Vec2 vector) const {
        return {a * vector.x + c * vector.y, b * vector.x + d * vector.y};
    }
    /// The smallest axis-aligned rectangle holding the mapped corners of `rect`.
    [[nodiscard]] constexpr Rect applyToRect(const Rect& rect) const {
        const Vec2 corners[4] = {apply({rect.getMinX(), rect.getMinY()}), apply({rect.getMaxX(), rect.getMinY()}),
                                 apply({rect.getMaxX(), rect.getMaxY()}), apply({rect.getMinX(), rect.getMaxY()})};
        float minX = corners[0].x;
        float maxX = corners[0].x;
        float minY = corners[0].y;
        float maxY = corners[0].y;
        for (const Vec2& corner : corners) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minY = std::min(minY, corner.y);
            maxY = std::max(maxY, corner.y);
        }
        return {{minX, minY}, {maxX - minX, maxY - minY}};
    }
    /// The inverse; a singular transform (a zero scale) inverts to one that maps every point to
    /// infinity, so hit tests against it simply fail.
    [[nodiscard]] constexpr AffineTransform inverted() const {
        const float determinant = a * d - b * c;
        if (determinant == 0.0f) {
            // Every point maps to infinity, so no rectangle holds it and hit tests fail.
            constexpr float kFar = std::numeric_limits<float>::infinity();
            return {0.0f, 0.0f, 0.0f, 0.0f, kFar, kFar};
        }
        const float inverse = 1.0f / determinant;
        return {d * inverse,
                -b * inverse,
                -c * inverse,
                a * inverse,
                (c * ty - d * tx) * inverse,
                (b * tx - a * ty) * inverse};
    }

    static const AffineTransform Identity;
};

inline constexpr AffineTransform AffineTransform::Identity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

/// `outer * inner` applies `inner` first, then `outer`.
constexpr AffineTransform operator*(const AffineTransform& outer, const AffineTransform& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

constexpr bool operator==(const AffineTransform& lhs, const AffineTransform& rhs) {
    return lhs.a == rhs.a && lhs.b == rhs.b && lhs.c == rhs.c && lhs.d == rhs.d && lhs.tx == rhs.tx && lhs.ty == rhs.ty;
}
constexpr bool operator!=(const AffineTransform& lhs, const AffineTransform& rhs) {
    return !(lhs == rhs);
}

} // namespace engine
