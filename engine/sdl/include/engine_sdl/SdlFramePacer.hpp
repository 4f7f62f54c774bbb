#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Paces a windowed frame loop to about one frame per interval without spinning: it sleeps for
/// what is left of the interval. Under vsync a present already waits, so it sleeps only when a
/// frame comes back clearly early (a driver that ignores vsync, a faster display). Deltas are
/// clamped so a stall (a breakpoint, a slow disk) never makes the game jump.
class SdlFramePacer {
public:
    /// The longest delta handed to the game, in seconds.
    static constexpr float MaxDelta = 0.1f;
    /// Under vsync, how early a frame may come back before the pacer sleeps, in seconds.
    static constexpr float VsyncSlack = 0.002f;

    /// Where time comes from; the default is SDL's performance counter and its delay (in the
    /// browser no sleep at all: the page's animation frames pace the loop).
    struct Clock {
        std::function<std::uint64_t()> now;
        std::uint64_t ticksPerSecond = 1;
        std::function<void(std::uint32_t milliseconds)> sleep;
    };

    [[nodiscard]] static Clock systemClock();

    /// frameInterval in seconds (1/60 for the game); vsync true when presenting already waits.
    SdlFramePacer(float frameInterval, bool vsync, Clock clock = systemClock());

    /// Waits out the rest of the frame when needed, then returns the seconds since the previous
    /// call, at most MaxDelta. The first call after construction or reset() returns the interval.
    float nextFrame();
    /// Forgets the previous frame, as after the loop was paused.
    void reset();

private:
    [[nodiscard]] float secondsSince(std::uint64_t earlier, std::uint64_t later) const;

    float m_frameInterval;
    bool m_vsync;
    Clock m_clock;
    std::uint64_t m_lastFrame = 0;
    bool m_started = false;
};

} // namespace engine
