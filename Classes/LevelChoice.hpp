#pragma once

#include "CalendarDate.hpp"
#include "Countdown.hpp"

#include <string>

namespace engine {
class SettingsStore;
}

/// The puzzle the player chose, as the menus and the result screen leave it in the settings
/// store for the game screen: the category's number ("level-number"), the grid-size mode
/// ("level-mode"), the grid's line count and the clock. Or the puzzle of the day of a date, whose
/// category, size and full clock follow from the date.
struct LevelChoice {
    int levelNumber = 0;
    std::string levelMode;
    /// The size saved with the category and mode's puzzle when the game can lay it out, else
    /// "gridsize" when it can, else the default (a 10 x 10 grid); an unplayable stored size is
    /// logged.
    int gridRow = 0;
    /// From "current-level-time", or a full clock of "current-level-max-time" minutes when that
    /// is below 1 or `fullClock` is set (a paid restart).
    Countdown countdown;
    /// Minutes on a full clock.
    int fullMinutes = 0;

    /// The choice the store holds, each key absent read as its default.
    [[nodiscard]] static LevelChoice read(const engine::SettingsStore& store, bool fullClock);
    /// The puzzle of the day of `date`: its category, its grid size, and the clock from the
    /// seconds its record kept ("Daily-<date>-time"), a full one for its grid size when that is
    /// below 1 or `fullClock` is set, as for a category's grid.
    [[nodiscard]] static LevelChoice forDaily(const engine::SettingsStore& store, CalendarDate date, bool fullClock);
};
