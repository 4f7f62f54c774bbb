#include "engine/sdl/SdlFramePacer.hpp"

#include "Platform.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

SdlFramePacer::Clock SdlFramePacer::systemClock() {
    return {[] { return static_cast<std::uint64_t>(SDL_GetPerformanceCounter()); },
            static_cast<std::uint64_t>(SDL_GetPerformanceFrequency()), sdl::platform::delay,
            sdl::platform::waitForInput};
}

SdlFramePacer::SdlFramePacer(float frameInterval, bool vsync, Clock clock)
    : m_frameInterval(frameInterval), m_vsync(vsync), m_clock(std::move(clock)) {}

float SdlFramePacer::nextFrame() {
    std::uint64_t now = m_clock.now();
    if (!m_started) {
        m_started = true;
        m_lastFrame = now;
        return std::min(m_frameInterval, MaxDelta);
    }
    const float remaining = m_frameInterval - secondsSince(m_lastFrame, now);
    if (remaining > (m_vsync ? VsyncSlack : 0.0f)) {
        // Whole milliseconds only: sleeping a little short is better than missing a frame.
        const auto milliseconds = static_cast<std::uint32_t>(std::floor(remaining * 1000.0f));
        if (milliseconds > 0) {
            m_clock.sleep(milliseconds);
            now = m_clock.now();
        }
    }
    const float delta = secondsSince(m_lastFrame, now);
    m_lastFrame = now;
    const float maxDelta = m_maxDelta;
    m_maxDelta = MaxDelta;
    return std::min(delta, maxDelta);
}

void SdlFramePacer::reset() {
    m_started = false;
}

void SdlFramePacer::waitIdle(double seconds) {
    if (!(seconds > 0.0)) {
        return;
    }
    seconds = std::min(seconds, LongestIdleWait);
    // Rounded up: waking before the timer is due would only cost another wait.
    const auto milliseconds = static_cast<std::uint32_t>(std::ceil(seconds * 1000.0));
    if (m_clock.waitForInput) {
        m_clock.waitForInput(milliseconds);
    } else {
        m_clock.sleep(milliseconds);
    }
    expectIdle(seconds);
}

void SdlFramePacer::expectIdle(double seconds) {
    if (!(seconds > 0.0)) {
        return;
    }
    seconds = std::min(seconds, LongestIdleWait);
    // Nothing moved meanwhile, so the whole wait is time the timers must see.
    m_maxDelta = std::max(MaxDelta, static_cast<float>(seconds) + m_frameInterval);
}

float SdlFramePacer::secondsSince(std::uint64_t earlier, std::uint64_t later) const {
    if (later <= earlier || m_clock.ticksPerSecond == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(later - earlier) / static_cast<double>(m_clock.ticksPerSecond));
}

} // namespace engine
