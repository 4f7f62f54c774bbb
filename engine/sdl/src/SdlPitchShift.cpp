#include "engine/sdl/SdlPitchShift.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float effectivePitch(float requested) {
    if (!std::isfinite(requested) || requested <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(requested, MinEffectPitch, MaxEffectPitch);
}

std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frameCount, int channels,
                                           float pitch) {
    if (samples == nullptr || frameCount == 0 || channels <= 0) {
        return {};
    }
    const auto step = static_cast<double>(effectivePitch(pitch));
    const auto width = static_cast<std::size_t>(channels);
    const auto outFrames = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(frameCount) / step));
    std::vector<std::int16_t> out(outFrames * width);
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double position = static_cast<double>(frame) * step;
        const std::size_t before = std::min(static_cast<std::size_t>(position), frameCount - 1);
        const std::size_t after = std::min(before + 1, frameCount - 1);
        const double weight = position - static_cast<double>(before);
        for (std::size_t channel = 0; channel < width; ++channel) {
            const double a = samples[before * width + channel];
            const double b = samples[after * width + channel];
            out[frame * width + channel] = static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

} // namespace engine
