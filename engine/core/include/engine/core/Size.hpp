#pragma once

namespace engine {

/// A width and height in points (or pixels where a name says so).
struct Size {
    float width = 0.0f;
    float height = 0.0f;

    static const Size Zero;
};

inline constexpr Size Size::Zero{0.0f, 0.0f};

constexpr Size operator*(Size s, float factor) {
    return {s.width * factor, s.height * factor};
}
constexpr Size operator/(Size s, float factor) {
    return {s.width / factor, s.height / factor};
}
constexpr bool operator==(Size a, Size b) {
    return a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(Size a, Size b) {
    return !(a == b);
}

} // namespace engine
