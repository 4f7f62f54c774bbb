#pragma once

#include "CalendarDate.hpp"
#include "GridSizeModes.hpp"
#include "LevelInfo.hpp"

#include <array>

namespace engine {
class SettingsStore;
}

/// The player's statistics, kept in the settings store under "Stats-..." keys (SettingsKeys):
/// puzzles played and finished, words found, hints bought, the daily streak, and per grid size
/// the puzzles finished with their best and total times. The game screen records what happens;
/// the statistics screen reads it all at once. Values read back are never below 0, and counts
/// stop at the largest int instead of wrapping.
class PlayerStats {
public:
    /// The finish times of one grid size.
    struct GridTimes {
        int cellsPerSide = 0;
        int finished = 0;
        /// 0 when none was finished.
        int bestSeconds = 0;
        int totalSeconds = 0;

        /// The mean time, rounded to the nearest second; 0 when none was finished.
        [[nodiscard]] int averageSeconds() const;
    };

    /// Everything the statistics screen shows.
    struct Summary {
        int puzzlesPlayed = 0;
        int puzzlesFinished = 0;
        int wordsFound = 0;
        int hintsUsed = 0;
        /// The streak as it stands today: 0 once a day was missed.
        int currentStreak = 0;
        int bestStreak = 0;
        /// Grid sizes 5 to 12, in order.
        std::array<GridTimes, GridSizeModes::kCount> grids{};
        /// Per category 1 to 24 (index n - 1), how many of its eight grid sizes are finished
        /// ("Level-<n>-Grid-<g>-is-complete").
        std::array<int, LevelInfo::kCategoryCount> categoryGridsFinished{};
    };

    /// Everything, with the streak as it stands on `today`.
    [[nodiscard]] static Summary read(const engine::SettingsStore& store, CalendarDate today);
    /// The streak as it stands on `today`: the stored one while its last kept day is today or
    /// yesterday, else 0.
    [[nodiscard]] static int currentStreak(const engine::SettingsStore& store, CalendarDate today);

    /// A new puzzle was started (a restored one is not new).
    static void recordPuzzleStarted(engine::SettingsStore& store);
    /// A word was found.
    static void recordWordFound(engine::SettingsStore& store);
    /// A hint was bought.
    static void recordHintUsed(engine::SettingsStore& store);
    /// A puzzle of `cellsPerSide` (5..12; other sizes count only as finished) was finished in
    /// `seconds` (below 1 taken as 1).
    static void recordPuzzleFinished(engine::SettingsStore& store, int cellsPerSide, int seconds);
    /// The daily of `date` was finished on `today`. On its own date it keeps the streak: one
    /// more when the day before was kept, else a new streak of 1 (the same day twice counts
    /// once); the best follows. A day caught up later keeps nothing. Returns whether it kept.
    static bool recordDailyFinished(engine::SettingsStore& store, CalendarDate date, CalendarDate today);
};
