#include "engine/sdl/SdlFrameLoop.hpp"

#include "Platform.hpp"
#include "engine/platform/Director.hpp"
#include "engine/sdl/SdlFramePacer.hpp"

#include <utility>

namespace engine {

SdlFrameLoop::SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present)
    : SdlFrameLoop(director, pacer, std::move(present),
                   sdl::platform::waitsWhenIdle() ? Waiting::InTurn : Waiting::ByCaller) {}

SdlFrameLoop::SdlFrameLoop(Director& director, SdlFramePacer& pacer, std::function<void()> present, Waiting waiting)
    : m_director(director), m_pacer(pacer), m_present(std::move(present)), m_waiting(waiting) {}

void SdlFrameLoop::runTurn() {
    frame();
    // Within a frame's interval the pacer's own sleep is the wait; beyond it nothing moves, so
    // the loop sleeps until input comes or the next step (a countdown's second) is due.
    const double idle = m_director.getSecondsUntilNextFrame();
    if (idle <= static_cast<double>(m_director.getAnimationInterval())) {
        m_idleSeconds = 0.0;
        return;
    }
    if (m_waiting == Waiting::ByCaller) {
        m_idleSeconds = idle;
        m_pacer.expectIdle(idle);
        return;
    }
    m_pacer.waitIdle(idle);
    frame();
}

double SdlFrameLoop::getIdleSeconds() const {
    return m_idleSeconds;
}

void SdlFrameLoop::wake() {
    if (m_idleSeconds <= 0.0) {
        return;
    }
    m_idleSeconds = 0.0;
    frame();
}

void SdlFrameLoop::frame() {
    m_director.mainLoop(m_pacer.nextFrame());
    if (m_present && m_director.wasLastFrameDrawn()) {
        m_present();
    }
}

} // namespace engine
