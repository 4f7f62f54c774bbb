#include "Countdown.hpp"

#include <cstdio>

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
    const bool wasUp = m_up;
    if (m_seconds == 0.0f) {
        if (m_minutes != 0.0f) {
            m_up = false;
            m_minutes -= 1.0f;
            m_seconds = static_cast<float>(kSecondsPerMinute);
        } else {
            m_up = true;
        }
    }
    if (!m_up && !m_paused) {
        m_seconds -= 1.0f;
    }
    return m_up && !wasUp;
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
    std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(m_minutes), static_cast<int>(m_seconds));
    return text;
}
