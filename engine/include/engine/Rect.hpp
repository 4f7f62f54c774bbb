#pragma once

#include "engine/Size.hpp"
#include "engine/Vec2.hpp"

namespace engine {

/// An axis-aligned rectangle: origin at its bottom-left corner, size up and to the right.
struct Rect {
    Vec2 origin;
    Size size;

    [[nodiscard]] float getMinX() const;
    [[nodiscard]] float getMidX() const;
    [[nodiscard]] float getMaxX() const;
    [[nodiscard]] float getMinY() const;
    [[nodiscard]] float getMidY() const;
    [[nodiscard]] float getMaxY() const;
    /// Bounds included on every side.
    [[nodiscard]] bool containsPoint(Vec2 point) const;
    [[nodiscard]] bool intersectsRect(const Rect& other) const;
};

bool operator==(const Rect& a, const Rect& b);

} // namespace engine
