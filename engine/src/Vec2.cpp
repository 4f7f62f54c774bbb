#include "engine/Vec2.hpp"

#include <cmath>

namespace engine {

const Vec2 Vec2::Zero{0.0f, 0.0f};

float Vec2::length() const { return std::sqrt(x * x + y * y); }
float Vec2::distance(Vec2 other) const { return (*this - other).length(); }
float Vec2::dot(Vec2 other) const { return x * other.x + y * other.y; }

Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
Vec2 operator*(float s, Vec2 a) { return a * s; }
Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
bool operator!=(Vec2 a, Vec2 b) { return !(a == b); }

} // namespace engine
