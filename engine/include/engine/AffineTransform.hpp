#pragma once

#include "engine/Rect.hpp"
#include "engine/Vec2.hpp"

namespace engine {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    /// The point mapped by this transform.
    [[nodiscard]] Vec2 apply(Vec2 point) const;
    /// The vector mapped without the translation.
    [[nodiscard]] Vec2 applyToVector(Vec2 vector) const;
    /// The smallest axis-aligned rectangle holding the mapped corners of `rect`.
    [[nodiscard]] Rect applyToRect(const Rect& rect) const;
    /// The inverse; a singular transform (a zero scale) inverts to one that maps every point to
    /// infinity, so hit tests against it simply fail.
    [[nodiscard]] AffineTransform inverted() const;

    static const AffineTransform Identity;
};

/// `outer * inner` applies `inner` first, then `outer`.
AffineTransform operator*(const AffineTransform& outer, const AffineTransform& inner);
bool operator==(const AffineTransform& lhs, const AffineTransform& rhs);
bool operator!=(const AffineTransform& lhs, const AffineTransform& rhs);

} // namespace engine
