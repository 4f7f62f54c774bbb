#include "LevelChoice.hpp"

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
    choice.gridRow = playableGridRow(store, choice.levelNumber, choice.levelMode);
    return choice;
}
