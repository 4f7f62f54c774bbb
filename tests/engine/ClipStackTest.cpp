#include "engine/render/ClipStack.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using engine::ClipStack;
using engine::Rect;

namespace {

// One step: a push of `rect`, or a pop when `rect` is empty; then the clip expected in force.
struct Step {
    std::optional<Rect> push;
    std::optional<Rect> expected;
};

struct ClipCase {
    const char* label;
    std::vector<Step> steps;
};

class ClipStackCases : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipStackCases, NestedClipsIntersectAndPopsRestoreTheOuterOne) {
    ClipStack clips;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Step& step = GetParam().steps[i];
        if (step.push) {
            clips.push(*step.push);
        } else {
            clips.pop();
        }
        ASSERT_EQ(clips.isClipping(), step.expected.has_value());
        if (step.expected) {
            EXPECT_EQ(clips.current(), *step.expected);
        }
    }
}

const Rect kOuter{{100.0f, 100.0f}, {200.0f, 100.0f}};
const Rect kLower{{150.0f, 50.0f}, {100.0f, 100.0f}};
const Rect kApart{{400.0f, 0.0f}, {10.0f, 10.0f}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipStackCases,
    ::testing::Values(ClipCase{"loneClipIsKeptExactly", {{kOuter, kOuter}, {std::nullopt, std::nullopt}}},
                      ClipCase{"innerClipIsCutToTheOuter",
                               {{kOuter, kOuter},
                                {kLower, Rect{{150.0f, 100.0f}, {100.0f, 50.0f}}},
                                {std::nullopt, kOuter},
                                {std::nullopt, std::nullopt}}},
                      // The third clip meets the intersection of the first two, not only its own parent.
                      ClipCase{"threeDeep",
                               {{kOuter, kOuter},
                                {kLower, Rect{{150.0f, 100.0f}, {100.0f, 50.0f}}},
                                {Rect{{0.0f, 120.0f}, {500.0f, 500.0f}}, Rect{{150.0f, 120.0f}, {100.0f, 30.0f}}},
                                {std::nullopt, Rect{{150.0f, 100.0f}, {100.0f, 50.0f}}}}},
                      ClipCase{
                          "disjointClipsShowNothing",
                          {{kOuter, kOuter}, {kApart, Rect{{400.0f, 100.0f}, {0.0f, 0.0f}}}, {std::nullopt, kOuter}}},
                      ClipCase{"popWithoutPushIsIgnored", {{std::nullopt, std::nullopt}, {kLower, kLower}}}),
    [](const ::testing::TestParamInfo<ClipCase>& param) { return std::string(param.param.label); });

TEST(ClipStack, ClearForgetsEveryClip) {
    ClipStack clips;
    clips.push(kOuter);
    clips.push(kLower);
    EXPECT_EQ(clips.depth(), 2u);
    EXPECT_FALSE(ClipStack().pop());
    clips.clear();
    EXPECT_FALSE(clips.isClipping());
    EXPECT_FALSE(clips.pop());
}

} // namespace
