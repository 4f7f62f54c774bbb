#include "LevelInfo.hpp"

#include "InitialLevelStatusModel.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(LevelInfo, TwentyFourDistinctCategoriesInTheirOrder) {
    ASSERT_EQ(LevelInfo::categoryArray.size(), 24u);
    EXPECT_EQ(LevelInfo::categoryArray[0], "ANIMALS");
    EXPECT_EQ(LevelInfo::categoryArray[11], "80S");
    EXPECT_EQ(LevelInfo::categoryArray[21], "TV SHOWS");
    EXPECT_EQ(LevelInfo::categoryArray[23], "WINTER");
    const std::set<std::string_view> distinct(LevelInfo::categoryArray.begin(), LevelInfo::categoryArray.end());
    EXPECT_EQ(distinct.size(), 24u);
}

TEST(LevelInfo, StoredNumbersOutsideTheTableFallBackToTheFirstCategory) {
    struct Case {
        int stored;
        const char* name;
    };
    const Case cases[] = {{1, "ANIMALS"},  {3, "CELEBRITIES"}, {24, "WINTER"},         {0, "ANIMALS"},
                          {25, "ANIMALS"}, {-1, "ANIMALS"},    {2147483647, "ANIMALS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(LevelInfo::categoryName(c.stored), c.name);
        EXPECT_EQ(LevelInfo::isValidCategoryNumber(c.stored), c.stored >= 1 && c.stored <= 24);
    }
}

TEST(InitialLevelStatusModel, LoadsItsCategorysKeysWithFalseAndZeroForAbsentOnes) {
    engine::MemorySettingsStore store;
    const InitialLevelStatusModel fresh = InitialLevelStatusModel::load(store, 4);
    EXPECT_FALSE(fresh.unlocked);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_FALSE(fresh.gridComplete[i]);
        EXPECT_EQ(fresh.gridTime[i], 0);
    }

    store.setBoolForKey(SettingsKeys::levelUnlocked(4), true);
    store.setIntegerForKey(SettingsKeys::savedTimeForGrid(4, 5), 12);
    store.setIntegerForKey(SettingsKeys::savedTimeForGrid(4, 12), 240);
    store.setBoolForKey(SettingsKeys::levelGridComplete(4, 8), true);
    // Another category's keys are not this one's.
    store.setIntegerForKey(SettingsKeys::savedTimeForGrid(14, 5), 99);
    const InitialLevelStatusModel loaded = InitialLevelStatusModel::load(store, 4);
    EXPECT_TRUE(loaded.unlocked);
    EXPECT_EQ(loaded.gridTime[0], 12);
    EXPECT_EQ(loaded.gridTime[7], 240);
    EXPECT_TRUE(loaded.gridComplete[3]);
    EXPECT_FALSE(loaded.gridComplete[4]);
}

} // namespace
