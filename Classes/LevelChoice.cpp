#include "LevelChoice.hpp"

#include "DailyPuzzle.hpp"
#include "GridSizeModes.hpp"
#include "SettingsKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"

namespace {

std::string key(std::string_view name) {
    return std::string(name);
}

// The line count sizes the letter grid and the layout: a saved size outside the playable sizes
// gives way to the player's choice, and that to the default, rather than allocating without
// bound.
int playableGridRow(const engine::SettingsStore& store, int levelNumber, const std::string& levelMode) {
    const int saved =
        store.getIntegerForKey(SettingsKeys::savedGridSize(levelNumber, levelMode), SettingsKeys::kNoSavedGridSize);
    if (GridSizeModes::isValidGridRow(saved)) {
        return saved;
    }
    const int chosen = store.getIntegerForKey(key(SettingsKeys::kGridSize), SettingsKeys::kDefaultGridSize);
    const int gridRow = GridSizeModes::gridRowOrDefault(chosen);
    const int unplayable = saved != SettingsKeys::kNoSavedGridSize ? saved : chosen;
    if (unplayable != gridRow) {
        engine::Log::write("GAME", "stored grid size " + std::to_string(unplayable) + " is not playable; using " +
                                       std::to_string(gridRow));
    }
    return gridRow;
}

} // namespace

LevelChoice LevelChoice::read(const engine::SettingsStore& store, bool fullClock) {
    LevelChoice choice;
    choice.levelMode = store.getStringForKey(key(SettingsKeys::kLevelMode), key(SettingsKeys::kDefaultLevelMode));
    choice.levelNumber = store.getIntegerForKey(key(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    // A restart gets a full clock, which no time left stands for.
    const int secondsLeft = fullClock ? 0
                                      : store.getIntegerForKey(key(SettingsKeys::kCurrentLevelTime),
                                                               SettingsKeys::kDefaultCurrentLevelTime);
    const int fullMinutes =
        store.getIntegerForKey(key(SettingsKeys::kCurrentLevelMaxTime), SettingsKeys::kDefaultCurrentLevelMaxTime);
    choice.countdown = Countdown::fromSecondsLeft(secondsLeft, fullMinutes);
    choice.fullMinutes = fullMinutes;
    choice.gridRow = playableGridRow(store, choice.levelNumber, choice.levelMode);
    return choice;
}

LevelChoice LevelChoice::forDaily(const engine::SettingsStore& store, CalendarDate date, bool fullClock) {
    const DailyPuzzle::Choice daily = DailyPuzzle::forDate(date);
    // Every daily size is a grid size of the game, so the table always has it.
    const GridSizeMode mode = GridSizeModes::forCellsPerSide(daily.cellsPerSide).value_or(GridSizeModes::all().back());
    LevelChoice choice;
    choice.levelNumber = daily.levelNumber;
    choice.levelMode = std::string(mode.mode);
    choice.gridRow = mode.gridRow;
    choice.fullMinutes = mode.maxTimeMinutes;
    const int secondsLeft = fullClock ? 0 : store.getIntegerForKey(SettingsKeys::dailySavedTime(date.text()), 0);
    choice.countdown = Countdown::fromSecondsLeft(secondsLeft, choice.fullMinutes);
    return choice;
}
