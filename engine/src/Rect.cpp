#include "engine/Rect.hpp"

namespace engine {

float Rect::getMinX() const { return origin.x; }
float Rect::getMidX() const { return origin.x + size.width / 2.0f; }
float Rect::getMaxX() const { return origin.x + size.width; }
float Rect::getMinY() const { return origin.y; }
float Rect::getMidY() const { return origin.y + size.height / 2.0f; }
float Rect::getMaxY() const { return origin.y + size.height; }

bool Rect::containsPoint(Vec2 point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

bool operator==(const Rect& a, const Rect& b) { return a.origin == b.origin && a.size == b.size; }

} // namespace engine
