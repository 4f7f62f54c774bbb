#pragma once

#include <string>

/// The relaxed puzzle's clock: the whole seconds played, counted up one a tick, held while the
/// shop is open. It never runs out. A plain value.
class Stopwatch {
public:
    static constexpr int kSecondsPerMinute = 60;

    /// A clock that has counted `elapsedSeconds` (a negative count is taken as 0).
    explicit Stopwatch(int elapsedSeconds = 0);

    /// One second more, unless held.
    void tick();
    /// Holds the clock (true) or lets it run again (false).
    void setPaused(bool paused);

    [[nodiscard]] int elapsedSeconds() const;
    [[nodiscard]] bool isPaused() const;
    /// What the clock's label shows: minutes and seconds played as "%02d : %02d", e.g. "01 : 05".
    [[nodiscard]] std::string text() const;

private:
    int m_elapsed = 0;
    bool m_paused = false;
};
