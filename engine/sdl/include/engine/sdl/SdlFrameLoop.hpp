#pragma once

#include <functional>

namespace engine {

class Director;
class SdlFramePacer;

/// The desktop's frame loop, one turn at a time, between the platform's turns of input: a frame
/// at the pacer's time, shown only when it drew something; then, when nothing can change for
/// longer than a frame (no action, per-frame update or fade runs, nothing waits to be drawn),
/// a wait for input or the next due step instead of frames that draw nothing, and a frame that
/// hands the time waited to the timers. That frame runs before the input that ended the wait is
/// handled, so what the input starts moves from a frame of the usual length. In the browser a
/// turn is one frame and nothing blocks: the caller sleeps instead (the page stops asking for
/// animation frames) for getIdleSeconds(), and wake() then runs the frame that hands the time
/// slept to the timers, before the input that woke it is handled.
class SdlFrameLoop {
public:
    /// Who waits while nothing moves: the turn itself (the desktop), or the caller (the page).
    enum class Waiting { InTurn, ByCaller };

    /// `present` shows the frame just drawn. The director and the pacer must outlive the loop.
    /// Waiting as the platform does: in the turn on the desktop, by the caller in the browser.
    SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present);
    SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present, Waiting waiting);

    /// One frame, and (waiting InTurn) the wait that may follow it.
    void runTurn();
    /// Waiting ByCaller: how long the caller may sleep after the last turn before the next step
    /// is due (infinity when nothing is scheduled), or 0 when the next frame is due at once.
    [[nodiscard]] double getIdleSeconds() const;
    /// Waiting ByCaller, after a sleep (its time up, or cut short by input): the frame that hands
    /// the time slept to the timers. Does nothing when the loop was not idle.
    void wake();

private:
    void frame();

    Director& m_director;
    SdlFramePacer& m_pacer;
    std::function<void()> m_present;
    Waiting m_waiting;
    double m_idleSeconds = 0.0;
};

} // namespace engine
