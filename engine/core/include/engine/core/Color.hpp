#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// The three colour forms are one family: bytes with and without alpha, and floats 0..1.

/// An RGB colour of three 8-bit channels.
struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    static const Color3B White;
    static const Color3B Black;
};

/// An RGBA colour of four 8-bit channels.
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static const Color4B White;
    static const Color4B Black;
};

/// An RGBA colour of four floats in 0..1.
struct Color4F {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static const Color4F White;
    static const Color4F Black;
};

inline constexpr Color3B Color3B::White{255, 255, 255};
inline constexpr Color3B Color3B::Black{0, 0, 0};
inline constexpr Color4B Color4B::White{255, 255, 255, 255};
inline constexpr Color4B Color4B::Black{0, 0, 0, 255};
inline constexpr Color4F Color4F::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color4F Color4F::Black{0.0f, 0.0f, 0.0f, 1.0f};

/// Each channel times 255, rounded to nearest and clamped to 0..255. Not constexpr: it rounds
/// with std::lround, so halves go up exactly as they always have.
inline Color4B toColor4B(Color4F color) {
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// Each channel divided by 255.
constexpr Color4F toColor4F(Color4B color) {
    return {static_cast<float>(color.r) / 255.0f, static_cast<float>(color.g) / 255.0f,
            static_cast<float>(color.b) / 255.0f, static_cast<float>(color.a) / 255.0f};
}

constexpr bool operator==(Color3B a, Color3B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
constexpr bool operator==(Color4B a, Color4B b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator==(Color4F a, Color4F b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
constexpr bool operator!=(Color3B a, Color3B b) {
    return !(a == b);
}
constexpr bool operator!=(Color4B a, Color4B b) {
    return !(a == b);
}
constexpr bool operator!=(Color4F a, Color4F b) {
    return !(a == b);
}

} // namespace engine
