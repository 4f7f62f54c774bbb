#include "CategoryProgress.hpp"

#include "InitialLevelStatusModel.hpp"
#include "RecordingSettingsStore.hpp"
#include "SettingsKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool flag(const engine::SettingsStore& store, const std::string& key) {
    // A default that differs from the value written shows an absent key.
    return store.getBoolForKey(key, false);
}

TEST(CategoryProgress, AFinishedGridIsMarkedAndCopiedAndTheEighthStarsTheCategory) {
    struct Case {
        const char* name;
        std::vector<int> finishedBefore;
        int finishing;
        bool starred;
    };
    const Case cases[] = {
        {"the first grid", {}, 7, false},
        {"seven of eight", {5, 6, 7, 8, 9, 10, 11}, 11, false},
        {"the last one missing, in any order", {5, 6, 8, 9, 10, 11, 12}, 7, true},
        {"the largest last", {5, 6, 7, 8, 9, 10, 11}, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemorySettingsStore store;
        for (const int g : c.finishedBefore) {
            store.setBoolForKey(SettingsKeys::levelGridComplete(4, g), true);
        }
        CategoryProgress::markGridFinished(store, 4, c.finishing);
        EXPECT_TRUE(flag(store, SettingsKeys::levelGridComplete(4, c.finishing)));
        EXPECT_TRUE(flag(store, SettingsKeys::gridComplete(c.finishing)));
        EXPECT_EQ(flag(store, SettingsKeys::levelUnlocked(4)), c.starred);
        // Other categories keep what they had.
        EXPECT_FALSE(flag(store, SettingsKeys::levelGridComplete(5, c.finishing)));
        EXPECT_FALSE(flag(store, SettingsKeys::levelUnlocked(3)));
    }
}

TEST(CategoryProgress, TheFlagsAreStoredTogether) {
    RecordingSettingsStore store;
    for (int g = 5; g <= 11; ++g) {
        store.setBoolForKey(SettingsKeys::levelGridComplete(9, g), true);
    }
    store.clearWrites();
    CategoryProgress::markGridFinished(store, 9, 12);
    ASSERT_EQ(store.getBatches().size(), 1u);
    EXPECT_EQ(store.getBatches().front(),
              (std::vector<std::string>{"Level-9-Grid-12-is-complete", "Grid-12-is-complete", "Level-9-unlocked"}));
}

TEST(CategoryProgress, AGridOrCategoryOutOfRangeRecordsNothing) {
    struct Case {
        int category;
        int cellsPerSide;
    };
    const Case cases[] = {{0, 5}, {25, 7}, {-3, 12}, {1, 4}, {1, 13}, {24, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " / " + std::to_string(c.cellsPerSide));
        RecordingSettingsStore store;
        int logged = 0;
        {
            const engine::Log::ScopedCapture capture(
                [&logged](std::string_view /*tag*/, std::string_view /*message*/) { ++logged; });
            CategoryProgress::markGridFinished(store, c.category, c.cellsPerSide);
        }
        EXPECT_TRUE(store.getWrites().empty());
        EXPECT_EQ(logged, 1);
    }
}

TEST(CategoryProgress, CountsTheFinishedGridsOfARecord) {
    engine::MemorySettingsStore store;
    EXPECT_EQ(CategoryProgress::finishedGridCount(InitialLevelStatusModel::load(store, 2)), 0);
    for (const int g : {5, 9, 12}) {
        store.setBoolForKey(SettingsKeys::levelGridComplete(2, g), true);
    }
    // A flag stored false counts as not finished.
    store.setBoolForKey(SettingsKeys::levelGridComplete(2, 6), false);
    EXPECT_EQ(CategoryProgress::finishedGridCount(InitialLevelStatusModel::load(store, 2)), 3);
    EXPECT_EQ(CategoryProgress::countText(3), "3/8");
    EXPECT_EQ(CategoryProgress::countText(8), "8/8");
}

} // namespace
