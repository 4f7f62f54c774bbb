#include "engine/DeferredList.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct Entry {
    int id = 0;
    bool alive = true;
};

std::vector<int> walkedIds(engine::DeferredList<Entry>& list) {
    std::vector<int> ids;
    list.walk([&ids](Entry& entry) { ids.push_back(entry.id); });
    return ids;
}

} // namespace

TEST(DeferredList, EntryAddedDuringAWalkJoinsWhenItEnds) {
    engine::DeferredList<Entry> list;
    list.add({1});
    std::vector<int> firstWalk;
    list.walk([&](Entry& entry) {
        firstWalk.push_back(entry.id);
        if (entry.id == 1) {
            list.add({2});
        }
    });
    EXPECT_EQ(firstWalk, (std::vector<int>{1}));
    EXPECT_EQ(list.liveCount(), 2U);
    EXPECT_EQ(walkedIds(list), (std::vector<int>{1, 2}));
}

TEST(DeferredList, EntryRetiredDuringAWalkIsSkippedByLaterEntriesAndPasses) {
    engine::DeferredList<Entry> list;
    for (int id = 1; id <= 3; ++id) {
        list.add({id});
    }
    std::vector<int> firstPass;
    std::vector<int> secondPass;
    list.walk(
        [&](Entry& entry) {
            firstPass.push_back(entry.id);
            if (entry.id == 1) {
                list.retireIf([](const Entry& other) { return other.id == 3; });
            }
        },
        [&](Entry& entry) { secondPass.push_back(entry.id); });
    EXPECT_EQ(firstPass, (std::vector<int>{1, 2}));
    EXPECT_EQ(secondPass, (std::vector<int>{1, 2}));
    EXPECT_EQ(walkedIds(list), (std::vector<int>{1, 2}));
}

TEST(DeferredList, RetiringReachesWaitingEntriesAndCallsBackOncePerEntry) {
    engine::DeferredList<Entry> list;
    list.add({1});
    list.add({2});
    std::vector<int> retired;
    list.walk([&](Entry& entry) {
        if (entry.id == 1) {
            list.add({2});
            list.retireIf([](const Entry& other) { return other.id == 2; },
                          [&retired](const Entry& other) { retired.push_back(other.id); });
        }
    });
    EXPECT_EQ(retired, (std::vector<int>{2, 2}));
    EXPECT_EQ(walkedIds(list), (std::vector<int>{1}));

    list.add({5});
    list.add({5});
    list.retireFirst([](const Entry& other) { return other.id == 5; }, [](const Entry& /*other*/) {});
    EXPECT_EQ(list.countLive([](const Entry& other) { return other.id == 5; }), 1U);
    ASSERT_NE(list.findLive([](const Entry& other) { return other.id == 5; }), nullptr);
    EXPECT_EQ(list.findLive([](const Entry& other) { return other.id == 9; }), nullptr);
}
