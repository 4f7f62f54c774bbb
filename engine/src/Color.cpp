#include "engine/Color.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

const Color3B Color3B::White{255, 255, 255};
const Color3B Color3B::Black{0, 0, 0};
const Color4B Color4B::White{255, 255, 255, 255};
const Color4B Color4B::Black{0, 0, 0, 255};
const Color4F Color4F::White{1.0f, 1.0f, 1.0f, 1.0f};
const Color4F Color4F::Black{0.0f, 0.0f, 0.0f, 1.0f};

namespace {
std::uint8_t toByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Color4B toColor4B(Color4F color) { return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)}; }

Color4F toColor4F(Color4B color) {
    return {static_cast<float>(color.r) / 255.0f, static_cast<float>(color.g) / 255.0f,
            static_cast<float>(color.b) / 255.0f, static_cast<float>(color.a) / 255.0f};
}

bool operator==(Color3B a, Color3B b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
bool operator==(Color4B a, Color4B b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool operator==(Color4F a, Color4F b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool operator!=(Color3B a, Color3B b) { return !(a == b); }
bool operator!=(Color4B a, Color4B b) { return !(a == b); }
bool operator!=(Color4F a, Color4F b) { return !(a == b); }

} // namespace engine
