#include "LevelChoice.hpp"

#include "SettingsKeys.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <gtest/gtest.h>
#include <string>

TEST(LevelChoice, AnEmptyStoreGivesTheFirstCategoryTheDefaultSizeAndATwoMinuteClock) {
    const engine::MemorySettingsStore store;
    const LevelChoice choice = LevelChoice::read(store, false);
    EXPECT_EQ(choice.levelNumber, 1);
    EXPECT_EQ(choice.levelMode, "Grid-5");
    EXPECT_EQ(choice.gridRow, 11);
    EXPECT_EQ(choice.countdown.text(), "02 : 00");
}

TEST(LevelChoice, ReadsTheChoiceTheSavedSizeFirstAndTheClockUnlessAFullOneIsAskedFor) {
    engine::MemorySettingsStore store;
    store.setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 7);
    store.setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-8");
    store.setIntegerForKey(std::string(SettingsKeys::kGridSize), 9);
    store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), 95);
    store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelMaxTime), 3);

    LevelChoice choice = LevelChoice::read(store, false);
    EXPECT_EQ(choice.levelNumber, 7);
    EXPECT_EQ(choice.levelMode, "Grid-8");
    EXPECT_EQ(choice.gridRow, 9);
    EXPECT_EQ(choice.countdown.text(), "01 : 35");
    EXPECT_EQ(LevelChoice::read(store, true).countdown.text(), "03 : 00");

    // The size saved with the category and mode's puzzle wins while it is playable.
    store.setIntegerForKey(SettingsKeys::savedGridSize(7, "Grid-8"), 12);
    EXPECT_EQ(LevelChoice::read(store, false).gridRow, 12);
    store.setIntegerForKey(SettingsKeys::savedGridSize(7, "Grid-8"), 40);
    EXPECT_EQ(LevelChoice::read(store, false).gridRow, 9);
}
