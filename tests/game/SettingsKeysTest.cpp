#include "SettingsKeys.hpp"

#include <gtest/gtest.h>
#include <string>

TEST(SettingsKeys, CompositeKeysAreFormedFromTheirPieces) {
    struct Case {
        std::string formed;
        const char* expected;
    };
    const Case cases[] = {
        {SettingsKeys::levelPrefix(7), "Level-7-"},
        {SettingsKeys::savedTime(12, "Grid-9"), "Level-12-Grid-9-time"},
        {SettingsKeys::savedGridSize(12, "Grid-9"), "Level-12-Grid-9-grid_size"},
        {SettingsKeys::savedWordVector(12, "Grid-9"), "Level-12-Grid-9-word_vector"},
        {SettingsKeys::savedFoundWordVector(12, "Grid-9"), "Level-12-Grid-9-found_word_vector"},
        {SettingsKeys::savedGrid(12, "Grid-9"), "Level-12-Grid-9-grid"},
        {SettingsKeys::savedTimeForGrid(22, 10), "Level-22-Grid-10-time"},
        {SettingsKeys::savedTimeForGrid(3, 7), "Level-3-Grid-7-time"},
        {SettingsKeys::savedGrid(3, "Grid-7"), "Level-3-Grid-7-grid"},
        {SettingsKeys::levelUnlocked(24), "Level-24-unlocked"},
        {SettingsKeys::levelGridComplete(5, 12), "Level-5-Grid-12-is-complete"},
        {SettingsKeys::gridComplete(6), "Grid-6-is-complete"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formed, c.expected);
    }
}

TEST(SettingsKeys, ModeAndGridSizeFormTheSameTimeKey) {
    for (int cells = 5; cells <= 12; ++cells) {
        EXPECT_EQ(SettingsKeys::savedTimeForGrid(9, cells),
                  SettingsKeys::savedTime(9, "Grid-" + std::to_string(cells)));
    }
}

TEST(SettingsKeys, PlainKeysAndDefaultsAreExact) {
    EXPECT_EQ(SettingsKeys::kTotalCoins, "total-coins");
    EXPECT_EQ(SettingsKeys::kSoundsEnabled, "sounds-enabled");
    EXPECT_EQ(SettingsKeys::kLevelCategory, "level-category");
    EXPECT_EQ(SettingsKeys::kLevelNumber, "level-number");
    EXPECT_EQ(SettingsKeys::kLevelMode, "level-mode");
    EXPECT_EQ(SettingsKeys::kGridSize, "gridsize");
    EXPECT_EQ(SettingsKeys::kCurrentLevelTime, "current-level-time");
    EXPECT_EQ(SettingsKeys::kCurrentLevelMaxTime, "current-level-max-time");
    EXPECT_EQ(SettingsKeys::kDefaultLevelCategory, "ANIMALS");
    EXPECT_EQ(SettingsKeys::kDefaultLevelMode, "Grid-5");
    EXPECT_EQ(SettingsKeys::kDefaultGridSize, 11);
    EXPECT_EQ(SettingsKeys::kDefaultCurrentLevelMaxTime, 2);
    EXPECT_EQ(SettingsKeys::kTotalCoinsFirstRun, -1);
    EXPECT_EQ(SettingsKeys::kNoSavedGridSize, -1);
}
