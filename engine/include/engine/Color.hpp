#pragma once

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

/// Each channel times 255, rounded to nearest and clamped to 0..255.
Color4B toColor4B(Color4F color);
/// Each channel divided by 255.
Color4F toColor4F(Color4B color);

bool operator==(Color3B a, Color3B b);
bool operator==(Color4B a, Color4B b);
bool operator==(Color4F a, Color4F b);
bool operator!=(Color3B a, Color3B b);
bool operator!=(Color4B a, Color4B b);
bool operator!=(Color4F a, Color4F b);

} // namespace engine
