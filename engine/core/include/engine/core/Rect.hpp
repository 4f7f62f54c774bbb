#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <algorithm>

namespace engine {

/// An axis-aligned rectangle: origin at its bottom-left corner, size up and to the right.
struct Rect {
    Vec2 origin;
    Size size;

    [[nodiscard]] constexpr float getMinX() const { return origin.x; }
    [[nodiscard]] constexpr float getMidX() const { return origin.x + size.width / 2.0f; }
    [[nodiscard]] constexpr float getMaxX() const { return origin.x + size.width; }
    [[nodiscard]] constexpr float getMinY() const { return origin.y; }
    [[nodiscard]] constexpr float getMidY() const { return origin.y + size.height / 2.0f; }
    [[nodiscard]] constexpr float getMaxY() const { return origin.y + size.height; }
    /// Bounds included on every side.
    [[nodiscard]] constexpr bool containsPoint(Vec2 point) const {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    [[nodiscard]] constexpr bool intersectsRect(const Rect& other) const {
        return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
                 other.getMaxY() < getMinY());
    }
    /// The part both rectangles cover; rectangles apart give a rectangle of zero size between them.
    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(getMinX(), other.getMinX());
        const float bottom = std::max(getMinY(), other.getMinY());
        const float right = std::max(left, std::min(getMaxX(), other.getMaxX()));
        const float top = std::max(bottom, std::min(getMaxY(), other.getMaxY()));
        return {{left, bottom}, {right - left, top - bottom}};
    }
};

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.origin == b.origin && a.size == b.size;
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

} // namespace engine
