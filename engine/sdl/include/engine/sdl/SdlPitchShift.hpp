#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The pitch range effects are played in; requests outside it are clamped, and a pitch that is
/// not a positive number plays unchanged.
constexpr float MinEffectPitch = 0.25f;
constexpr float MaxEffectPitch = 4.0f;

/// The pitch actually used for a requested one (see MinEffectPitch).
[[nodiscard]] float effectivePitch(float requested);

/// Interleaved signed 16-bit frames resampled to play pitch times faster (and so pitch times
/// higher): floor(frameCount / pitch) frames, at least one when there is any input, each
/// linearly interpolated between its two nearest source frames.
[[nodiscard]] std::vector<std::int16_t> resampleForPitch(const std::int16_t* samples, std::size_t frameCount,
                                                         int channels, float pitch);

} // namespace engine
