#pragma once

#include <string>

/// The puzzle's clock: whole minutes and seconds left, counted down one second a tick. It runs
/// out (timerUp) at the tick that brings it to 00 : 00, and stays there; while held
/// (timerPaused, the shop open) a tick changes nothing. A plain value.
class Countdown {
public:
    static constexpr int kSecondsPerMinute = 60;

    /// 00 : 00, run out at its first tick.
    Countdown() = default;
    /// The clock of a puzzle entered with `secondsLeft` stored: below 1 a full clock of
    /// `fullMinutes`, else the whole minutes and the seconds beyond them.
    [[nodiscard]] static Countdown fromSecondsLeft(int secondsLeft, int fullMinutes);

    /// One second goes, unless the clock is held or out (a minute turns into 60 seconds and one
    /// of them goes at once, so 60 is never shown). The clock runs out as it reaches 00 : 00, or
    /// at its first tick when it starts there. Returns true at the tick that runs it out, false
    /// at every other.
    bool tick();
    /// Holds the clock (true) or lets it run again (false).
    void setPaused(bool paused);

    [[nodiscard]] float timerMinutes() const;
    [[nodiscard]] float timerSeconds() const;
    /// Whether the clock has run out.
    [[nodiscard]] bool timerUp() const;
    /// Whether the clock is held.
    [[nodiscard]] bool timerPaused() const;
    /// What the countdown label shows: minutes and seconds as "%02d : %02d", e.g. "01 : 59".
    [[nodiscard]] std::string text() const;

private:
    Countdown(float minutes, float seconds);

    // Floats holding whole numbers, as the saved record takes them.
    float m_minutes = 0.0f;
    float m_seconds = 0.0f;
    bool m_up = false;
    bool m_paused = false;
};
