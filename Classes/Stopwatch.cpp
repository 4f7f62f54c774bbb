#include "Stopwatch.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>

Stopwatch::Stopwatch(int elapsedSeconds) : m_elapsed(std::max(0, elapsedSeconds)) {}

void Stopwatch::tick() {
    // A stored count near the largest int stops there rather than wrapping round.
    if (!m_paused && m_elapsed < INT_MAX) {
        ++m_elapsed;
    }
}

void Stopwatch::setPaused(bool paused) {
    m_paused = paused;
}

int Stopwatch::elapsedSeconds() const {
    return m_elapsed;
}

bool Stopwatch::isPaused() const {
    return m_paused;
}

std::string Stopwatch::text() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d : %02d", m_elapsed / kSecondsPerMinute, m_elapsed % kSecondsPerMinute);
    return text;
}
