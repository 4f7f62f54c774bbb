#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Paces a windowed frame loop to about one frame per interval without spinning: it sleeps for
/// what is left of the interval. Under vsync a present already waits, so it sleeps only when a
/// frame comes back clearly early (a driver that ignores vsync, a faster display). Deltas are
/// clamped so a stall (a breakpoint, a slow disk) never makes the game jump. When nothing moves
/// before the next timer, the loop waits idle for input or that timer instead, and the delta
/// after it covers the whole wait, so the timer fires on time.
class SdlFramePacer {
public:
    /// The longest delta handed to the game, in seconds.
    static constexpr float MaxDelta = 0.1f;
    /// Under vsync, how early a frame may come back before the pacer sleeps, in seconds.
    static constexpr float VsyncSlack = 0.002f;
    /// The longest idle wait, in seconds: a loop with nothing scheduled still looks around now
    /// and then.
    static constexpr double LongestIdleWait = 60.0;

    /// Where time comes from; the default is SDL's performance counter, its delay, and its wait
    /// for the next event (in the browser no sleep at all: the page's animation frames pace the
    /// loop, and the frame loop never waits idle there).
    struct Clock {
        std::function<std::uint64_t()> now;
        std::uint64_t ticksPerSecond = 1;
        std::function<void(std::uint32_t milliseconds)> sleep;
        /// Waits until input arrives or the time is up.
        std::function<void(std::uint32_t milliseconds)> waitForInput;
    };

    [[nodiscard]] static Clock systemClock();

    /// frameInterval in seconds (1/60 for the game); vsync true when presenting already waits.
    SdlFramePacer(float frameInterval, bool vsync, Clock clock = systemClock());

    /// Waits out the rest of the frame when needed, then returns the seconds since the previous
    /// call, at most MaxDelta. The first call after construction or reset() returns the interval.
    float nextFrame();
    /// Forgets the previous frame, as after the loop was paused.
    void reset();
    /// Waits for input, or `seconds` (rounded up to whole milliseconds, at most LongestIdleWait)
    /// when none comes: nothing moves meanwhile. The next nextFrame() then returns the real time
    /// since the last frame, up to `seconds` and one interval.
    void waitIdle(double seconds);
    /// What waitIdle() notes without waiting: the loop is about to sleep elsewhere (the page's
    /// loop pauses until a timer or input), so the next nextFrame() may return up to `seconds`
    /// (at most LongestIdleWait) and one interval.
    void expectIdle(double seconds);

private:
    [[nodiscard]] float secondsSince(std::uint64_t earlier, std::uint64_t later) const;

    float m_frameInterval;
    bool m_vsync;
    Clock m_clock;
    std::uint64_t m_lastFrame = 0;
    // The longest delta the next frame may get.
    float m_maxDelta = MaxDelta;
    bool m_started = false;
};

} // namespace engine
