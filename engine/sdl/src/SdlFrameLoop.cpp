#include "engine/sdl/SdlFrameLoop.hpp"

#include "Platform.hpp"
#include "engine/platform/Director.hpp"
#include "engine/sdl/SdlFramePacer.hpp"

#include <utility>

namespace engine {

SdlFrameLoop::SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present)
    : m_director(director), m_pacer(pacer), m_present(std::move(present)) {}

void SdlFrameLoop::runTurn() {
    frame();
    if (!sdl::platform::waitsWhenIdle()) {
        return;
    }
    // Within a frame's interval the pacer's own sleep is the wait; beyond it nothing moves, so
    // the loop sleeps until input comes or the next step (a countdown's second) is due.
    const double idle = m_director.getSecondsUntilNextFrame();
    if (idle <= static_cast<double>(m_director.getAnimationInterval())) {
        return;
    }
    m_pacer.waitIdle(idle);
    frame();
}

void SdlFrameLoop::frame() {
    m_director.mainLoop(m_pacer.nextFrame());
    if (m_present && m_director.wasLastFrameDrawn()) {
        m_present();
    }
}

} // namespace engine
