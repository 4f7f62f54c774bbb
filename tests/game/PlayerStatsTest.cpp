#include "PlayerStats.hpp"

#include "SettingsKeys.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

int stored(const engine::SettingsStore& store, std::string_view key) {
    return store.getIntegerForKey(std::string(key), -12345);
}

TEST(PlayerStats, AFreshStoreHasNothingToShow) {
    engine::MemorySettingsStore store;
    const PlayerStats::Summary summary = PlayerStats::read(store, {2027, 1, 2});
    EXPECT_EQ(summary.puzzlesPlayed, 0);
    EXPECT_EQ(summary.puzzlesFinished, 0);
    EXPECT_EQ(summary.currentStreak, 0);
    EXPECT_EQ(summary.bestStreak, 0);
    for (const PlayerStats::GridTimes& grid : summary.grids) {
        EXPECT_EQ(grid.finished, 0);
        EXPECT_EQ(grid.bestSeconds, 0);
        EXPECT_EQ(grid.averageSeconds(), 0);
    }
    EXPECT_EQ(summary.grids.front().cellsPerSide, 5);
    EXPECT_EQ(summary.grids.back().cellsPerSide, 12);
}

TEST(PlayerStats, CountsAddUpAndFinishTimesKeepTheBestAndTheTotal) {
    engine::MemorySettingsStore store;
    PlayerStats::recordPuzzleStarted(store);
    PlayerStats::recordPuzzleStarted(store);
    for (int i = 0; i < 7; ++i) {
        PlayerStats::recordWordFound(store);
    }
    PlayerStats::recordHintUsed(store);
    PlayerStats::recordPuzzleFinished(store, 8, 100);
    PlayerStats::recordPuzzleFinished(store, 8, 61);
    PlayerStats::recordPuzzleFinished(store, 8, 90);
    PlayerStats::recordPuzzleFinished(store, 12, 0);
    // A size the game has no mode for counts as finished only.
    PlayerStats::recordPuzzleFinished(store, 13, 50);

    const PlayerStats::Summary summary = PlayerStats::read(store, {2027, 1, 2});
    EXPECT_EQ(summary.puzzlesPlayed, 2);
    EXPECT_EQ(summary.puzzlesFinished, 5);
    EXPECT_EQ(summary.wordsFound, 7);
    EXPECT_EQ(summary.hintsUsed, 1);
    const PlayerStats::GridTimes& eight = summary.grids[3];
    EXPECT_EQ(eight.cellsPerSide, 8);
    EXPECT_EQ(eight.finished, 3);
    EXPECT_EQ(eight.bestSeconds, 61);
    EXPECT_EQ(eight.totalSeconds, 251);
    EXPECT_EQ(eight.averageSeconds(), 84); // 83.67 rounded
    // Under a second is a second: 0 stays "none".
    EXPECT_EQ(summary.grids[7].bestSeconds, 1);
    EXPECT_EQ(stored(store, SettingsKeys::statsGridFinished(8)), 3);
    EXPECT_EQ(stored(store, SettingsKeys::statsGridBestSeconds(8)), 61);
}

TEST(PlayerStats, ValuesEditedOutsideTheGameReadAsZeroOrStopAtTheTop) {
    engine::MemorySettingsStore store;
    store.setIntegerForKey(std::string(SettingsKeys::kStatsWordsFound), std::numeric_limits<int>::max());
    store.setIntegerForKey(std::string(SettingsKeys::kStatsHintsUsed), -5);
    store.setIntegerForKey(SettingsKeys::statsGridBestSeconds(9), -3);
    store.setIntegerForKey(SettingsKeys::statsGridTotalSeconds(9), std::numeric_limits<int>::max());
    store.setIntegerForKey(SettingsKeys::statsGridFinished(9), 1);
    PlayerStats::recordWordFound(store);
    PlayerStats::recordPuzzleFinished(store, 9, 40);
    const PlayerStats::Summary summary = PlayerStats::read(store, {2027, 1, 2});
    EXPECT_EQ(summary.wordsFound, std::numeric_limits<int>::max());
    EXPECT_EQ(summary.hintsUsed, 0);
    EXPECT_EQ(summary.grids[4].bestSeconds, 40);
    EXPECT_EQ(summary.grids[4].totalSeconds, std::numeric_limits<int>::max());
    EXPECT_GT(summary.grids[4].averageSeconds(), 0);
}

struct StreakStep {
    CalendarDate date;
    CalendarDate today;
    bool kept;
    int streakAfter;
    int bestAfter;
};

TEST(PlayerStats, ADayIsKeptOnlyByFinishingItsPuzzleOnTheDay) {
    const StreakStep steps[] = {
        {{2027, 1, 1}, {2027, 1, 1}, true, 1, 1},
        {{2027, 1, 2}, {2027, 1, 2}, true, 2, 2},
        {{2027, 1, 2}, {2027, 1, 2}, true, 2, 2}, // the same day again counts once
        {{2027, 1, 3}, {2027, 1, 3}, true, 3, 3},
        {{2027, 1, 4}, {2027, 1, 6}, false, 3, 3}, // caught up two days late: keeps nothing
        {{2027, 1, 6}, {2027, 1, 6}, true, 1, 3},  // 4 and 5 missed: a new streak
        {{2027, 1, 7}, {2027, 1, 7}, true, 2, 3},
    };
    engine::MemorySettingsStore store;
    for (const StreakStep& step : steps) {
        SCOPED_TRACE(step.date.text() + " on " + step.today.text());
        EXPECT_EQ(PlayerStats::recordDailyFinished(store, step.date, step.today), step.kept);
        EXPECT_EQ(stored(store, SettingsKeys::kStatsDailyStreak), step.streakAfter);
        EXPECT_EQ(PlayerStats::read(store, step.today).bestStreak, step.bestAfter);
    }
    EXPECT_EQ(store.getStringForKey(std::string(SettingsKeys::kStatsDailyLastKept), ""), "2027-01-07");
}

TEST(PlayerStats, TheStreakShownLastsUntilADayIsMissed) {
    engine::MemorySettingsStore store;
    for (int day = 1; day <= 4; ++day) {
        PlayerStats::recordDailyFinished(store, {2027, 1, day}, {2027, 1, day});
    }
    struct Case {
        CalendarDate today;
        int current;
    };
    const Case cases[] = {{{2027, 1, 4}, 4}, {{2027, 1, 5}, 4}, {{2027, 1, 6}, 0}, {{2027, 1, 3}, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerStats::currentStreak(store, c.today), c.current) << c.today.text();
        EXPECT_EQ(PlayerStats::read(store, c.today).bestStreak, 4) << c.today.text();
    }
    // A last kept day that is not a date shows no streak.
    store.setStringForKey(std::string(SettingsKeys::kStatsDailyLastKept), "yesterday");
    EXPECT_EQ(PlayerStats::currentStreak(store, {2027, 1, 5}), 0);
}

TEST(PlayerStats, CategoriesCountTheirFinishedGridSizes) {
    engine::MemorySettingsStore store;
    for (const int grid : {5, 6, 12}) {
        store.setBoolForKey(SettingsKeys::levelGridComplete(3, grid), true);
    }
    store.setBoolForKey(SettingsKeys::levelGridComplete(3, 7), false);
    for (int grid = 5; grid <= 12; ++grid) {
        store.setBoolForKey(SettingsKeys::levelGridComplete(24, grid), true);
    }
    // Not a grid size of the game.
    store.setBoolForKey(SettingsKeys::levelGridComplete(1, 13), true);
    const PlayerStats::Summary summary = PlayerStats::read(store, {2027, 1, 2});
    EXPECT_EQ(summary.categoryGridsFinished[0], 0);
    EXPECT_EQ(summary.categoryGridsFinished[2], 3);
    EXPECT_EQ(summary.categoryGridsFinished[23], 8);
}

} // namespace
