#include "engine_sdl/SdlFrameLoop.hpp"

#include "engine/Director.hpp"
#include "engine_sdl/SdlFramePacer.hpp"

#include <utility>

namespace engine {

SdlFrameLoop::SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present)
    : m_director(director), m_pacer(pacer), m_present(std::move(present)) {}

void SdlFrameLoop::runTurn() {
    frame();
    // In the browser the page calls a turn per animation frame and a turn never blocks: a frame
    // in which nothing changed draws and presents nothing, which costs next to nothing.
#ifndef __EMSCRIPTEN__
    // Within a frame's interval the pacer's own sleep is the wait; beyond it nothing moves, so
    // the loop sleeps until input comes or the next step (a countdown's second) is due.
    const double idle = m_director.getSecondsUntilNextFrame();
    if (idle <= static_cast<double>(m_director.getAnimationInterval())) {
        return;
    }
    m_pacer.waitIdle(idle);
    frame();
#endif
}

void SdlFrameLoop::frame() {
    m_director.mainLoop(m_pacer.nextFrame());
    if (m_present && m_director.wasLastFrameDrawn()) {
        m_present();
    }
}

} // namespace engine
