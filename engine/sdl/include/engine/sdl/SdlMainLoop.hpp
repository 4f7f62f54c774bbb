#pragma once

#include <functional>

namespace engine {

/// Runs the frame loop where the platform wants it. On the desktop (and headless) it is a plain
/// loop that returns once a frame asks to stop. In the browser the page owns the loop: one frame
/// runs per animation frame, nothing blocks, and run() never returns to its caller (whose stack
/// stays alive, so objects on it may be used by the frames). Files written during a frame are
/// then kept in the browser's storage at its end.
class SdlMainLoop {
public:
    struct Callbacks {
        /// One frame: input, update, draw, present. Returns false to stop the loop.
        std::function<bool()> frame;
        /// Handles the pending input at once, outside a frame: the browser sends no frames to a
        /// hidden page, yet its going to the background must reach the game before it is frozen.
        std::function<void()> handleEventsNow;
        /// How long nothing can change after the last frame (see SdlFrameLoop::getIdleSeconds):
        /// the page then asks the browser for no frames until that time, or input, wakes it.
        std::function<double()> idleSeconds;
        /// The loop was woken after idling: the frame that hands the time slept to the timers.
        std::function<void()> wake;
        /// Files the page downloads after the start have arrived under the asset folder.
        std::function<void()> assetsArrived;
        /// Frames drawn so far (a frame may run and draw nothing): the page takes the first one
        /// drawn as the game's first frame.
        std::function<unsigned long()> drawnFrames;
    };

    static void run(Callbacks callbacks);
};

} // namespace engine
