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
/// turn is one frame: the page paces the turns and nothing blocks.
class SdlFrameLoop {
public:
    /// `present` shows the frame just drawn. The director and the pacer must outlive the loop.
    SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present);

    /// One frame, and the wait that may follow it.
    void runTurn();

private:
    void frame();

    Director& m_director;
    SdlFramePacer& m_pacer;
    std::function<void()> m_present;
};

} // namespace engine
