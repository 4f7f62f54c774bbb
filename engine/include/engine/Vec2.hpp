#pragma once

namespace engine {

/// A point or displacement in points (origin bottom left, y up), two single-precision floats.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    [[nodiscard]] float length() const;
    [[nodiscard]] float distance(Vec2 other) const;
    [[nodiscard]] float dot(Vec2 other) const;

    static const Vec2 Zero;
};

Vec2 operator+(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a, Vec2 b);
Vec2 operator-(Vec2 a);
Vec2 operator*(Vec2 a, float s);
Vec2 operator*(float s, Vec2 a);
Vec2 operator/(Vec2 a, float s);
Vec2& operator+=(Vec2& a, Vec2 b);
Vec2& operator-=(Vec2& a, Vec2 b);
bool operator==(Vec2 a, Vec2 b);
bool operator!=(Vec2 a, Vec2 b);

} // namespace engine
