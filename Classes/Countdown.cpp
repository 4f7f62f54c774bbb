#include "Countdown.hpp"

#include <algorithm>
#include <cstdio>

namespace {

// A whole number of the clock as shown, truncated; a store that holds an absurd full clock
// (2147483647 minutes) gives a float past the largest int, which must not be converted as it is.
int shownWholeNumber(float value) {
    constexpr float kLargest = 2147483520.0f; // the largest float below 2^31
    return static_cast<int>(std::clamp(value, -kLargest, kLargest));
}

} // namespace

Countdown::Countdown(float minutes, float seconds) : m_minutes(minutes), m_seconds(seconds) {}

Countdown Countdown::fromSecondsLeft(int secondsLeft, int fullMinutes) {
    if (secondsLeft < 1) {
        return {static_cast<float>(fullMinutes), 0.0f};
    }
    // Whole minutes, and the seconds beyond them.
    const int wholeMinutes = secondsLeft / kSecondsPerMinute;
    return {static_cast<float>(wholeMinutes), static_cast<float>(secondsLeft % kSecondsPerMinute)};
}

bool Countdown::tick() {
    // Held while the shop is open: nothing moves, so a whole minute never shows as 60 seconds.
    if (m_up || m_paused) {
        return false;
    }
    if (m_seconds <= 0.0f && m_minutes > 0.0f) {
        m_minutes -= 1.0f;
        m_seconds = static_cast<float>(kSecondsPerMinute);
    }
    if (m_seconds > 0.0f) {
        m_seconds -= 1.0f;
    }
    // Out the moment it shows 00 : 00.
    m_up = m_seconds <= 0.0f && m_minutes <= 0.0f;
    return m_up;
}

void Countdown::setPaused(bool paused) {
    m_paused = paused;
}

float Countdown::timerMinutes() const {
    return m_minutes;
}

float Countdown::timerSeconds() const {
    return m_seconds;
}

bool Countdown::timerUp() const {
    return m_up;
}

bool Countdown::timerPaused() const {
    return m_paused;
}

std::string Countdown::text() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", shownWholeNumber(m_minutes), shownWholeNumber(m_seconds));
    return text;
}
