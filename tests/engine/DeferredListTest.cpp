#include "engine/core/DeferredList.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Two nodes' worth of entries: the list indexes them by target.
const int kFirstNode = 0;
const int kSecondNode = 1;

struct Entry {
    int id = 0;
    bool alive = true;
    const void* target = &kFirstNode;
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
                list.retireIf(&kFirstNode, [](const Entry& other) { return other.id == 3; });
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
            list.retireIf(
                &kFirstNode, [](const Entry& other) { return other.id == 2; },
                [&retired](const Entry& other) { retired.push_back(other.id); });
        }
    });
    EXPECT_EQ(retired, (std::vector<int>{2, 2}));
    EXPECT_EQ(walkedIds(list), (std::vector<int>{1}));

    list.add({5});
    list.add({5});
    list.retireFirst(
        &kFirstNode, [](const Entry& other) { return other.id == 5; }, [](const Entry& /*other*/) {});
    EXPECT_EQ(list.countLive(&kFirstNode, [](const Entry& other) { return other.id == 5; }), 1U);
    ASSERT_NE(list.findLive(&kFirstNode, [](const Entry& other) { return other.id == 5; }), nullptr);
    EXPECT_EQ(list.findLive(&kFirstNode, [](const Entry& other) { return other.id == 9; }), nullptr);
}

TEST(DeferredList, WorkOnOneTargetLeavesTheOthersEntriesAndForgetsAnEmptyTarget) {
    engine::DeferredList<Entry> list;
    list.add({1});
    list.add({2, true, &kSecondNode});
    list.add({3});
    list.add({4, true, &kSecondNode});
    EXPECT_EQ(list.targetCount(), 2U);
    const auto every = [](const Entry& /*entry*/) { return true; };
    EXPECT_EQ(list.countLive(&kSecondNode, every), 2U);
    // The first entry of a target is the first it was given, whoever came in between.
    EXPECT_EQ(list.findLive(&kSecondNode, every)->id, 2);

    std::vector<int> retired;
    list.retireAll(&kFirstNode, [&retired](const Entry& entry) { retired.push_back(entry.id); });
    EXPECT_EQ(retired, (std::vector<int>{1, 3}));
    EXPECT_EQ(list.targetCount(), 1U);
    EXPECT_EQ(list.liveCount(), 2U);
    EXPECT_EQ(walkedIds(list), (std::vector<int>{2, 4}));

    // Retired from a walk, a target's last entry takes the target out of the index at once.
    list.walk([&list](Entry& entry) { list.retire(entry); });
    EXPECT_EQ(list.targetCount(), 0U);
    EXPECT_EQ(list.liveCount(), 0U);
    EXPECT_TRUE(walkedIds(list).empty());
}
