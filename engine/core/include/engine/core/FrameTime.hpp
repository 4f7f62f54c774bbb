#pragma once

namespace engine {

/// Whether `elapsed` seconds, summed in double from float frame deltas, have reached `due`. The
/// tolerance absorbs the rounding of those deltas, so a 0.5 s action ends in frame 30 and a 1 s
/// step fires in frame 60 at 60 frames a second rather than one frame late.
[[nodiscard]] constexpr bool hasReached(double elapsed, double due) {
    constexpr double kTolerance = 1e-7;
    return elapsed + kTolerance >= due;
}

} // namespace engine
