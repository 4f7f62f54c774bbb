#pragma once

#include <cmath>

namespace engine {

/// A point or displacement in points (origin bottom left, y up), two single-precision floats.
/// Inline, as every draw and visit step does vector arithmetic.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    [[nodiscard]] float length() const { return std::sqrt(x * x + y * y); }
    [[nodiscard]] float distance(Vec2 other) const { return Vec2{x - other.x, y - other.y}.length(); }
    [[nodiscard]] constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }

    static const Vec2 Zero;
};

inline constexpr Vec2 Vec2::Zero{0.0f, 0.0f};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
constexpr Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vec2 operator*(float s, Vec2 a) {
    return a * s;
}
constexpr Vec2 operator/(Vec2 a, float s) {
    return {a.x / s, a.y / s};
}
constexpr Vec2& operator+=(Vec2& a, Vec2 b) {
    return a = a + b;
}
constexpr Vec2& operator-=(Vec2& a, Vec2 b) {
    return a = a - b;
}
constexpr bool operator==(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(Vec2 a, Vec2 b) {
    return !(a == b);
}

} // namespace engine
