#include "engine/core/Rect.hpp"

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"

#include <gtest/gtest.h>
#include <string>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

// The value types are worked out at compile time where their inputs are constants; a call into
// another file could not be.
static_assert(Vec2{1.0f, 2.0f} + Vec2{3.0f, 4.0f} * 2.0f == Vec2{7.0f, 10.0f});
static_assert(engine::Size{4.0f, 6.0f} / 2.0f == engine::Size{2.0f, 3.0f});
static_assert(Rect{{0.0f, 0.0f}, {10.0f, 10.0f}}.containsPoint({10.0f, 0.0f}));
static_assert(AffineTransform{2.0f, 0.0f, 0.0f, 2.0f, 1.0f, 1.0f}.inverted().apply({3.0f, 3.0f}) == Vec2{1.0f, 1.0f});
static_assert((AffineTransform::Identity * AffineTransform{1.0f, 0.0f, 0.0f, 1.0f, 5.0f, 0.0f}).tx == 5.0f);
static_assert(engine::toColor4F(engine::Color4B::Black).a == 1.0f && engine::Color3B::White != engine::Color3B::Black);

namespace {

struct IntersectionCase {
    const char* label;
    Rect first;
    Rect second;
    Rect expected;
};

class RectIntersection : public ::testing::TestWithParam<IntersectionCase> {};

TEST_P(RectIntersection, IsWhatBothCoverEitherWayRound) {
    const IntersectionCase& c = GetParam();
    EXPECT_EQ(c.first.intersection(c.second), c.expected);
    EXPECT_EQ(c.second.intersection(c.first), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectIntersection,
    ::testing::Values(
        IntersectionCase{"overlapping",
                         {{0.0f, 0.0f}, {100.0f, 50.0f}},
                         {{60.0f, 20.0f}, {100.0f, 100.0f}},
                         {{60.0f, 20.0f}, {40.0f, 30.0f}}},
        IntersectionCase{"inside",
                         {{0.0f, 0.0f}, {100.0f, 100.0f}},
                         {{10.0f, 20.0f}, {30.0f, 40.0f}},
                         {{10.0f, 20.0f}, {30.0f, 40.0f}}},
        IntersectionCase{
            "same", {{5.0f, 5.0f}, {10.0f, 10.0f}}, {{5.0f, 5.0f}, {10.0f, 10.0f}}, {{5.0f, 5.0f}, {10.0f, 10.0f}}},
        // Apart or only touching: nothing is covered, and the size never goes negative.
        IntersectionCase{"apartSideways",
                         {{0.0f, 0.0f}, {10.0f, 10.0f}},
                         {{30.0f, 0.0f}, {10.0f, 10.0f}},
                         {{30.0f, 0.0f}, {0.0f, 10.0f}}},
        IntersectionCase{"apartBothWays",
                         {{0.0f, 0.0f}, {10.0f, 10.0f}},
                         {{30.0f, 40.0f}, {10.0f, 10.0f}},
                         {{30.0f, 40.0f}, {0.0f, 0.0f}}},
        IntersectionCase{"touchingEdges",
                         {{0.0f, 0.0f}, {10.0f, 10.0f}},
                         {{10.0f, 0.0f}, {10.0f, 10.0f}},
                         {{10.0f, 0.0f}, {0.0f, 10.0f}}},
        IntersectionCase{
            "emptyInside", {{0.0f, 0.0f}, {10.0f, 10.0f}}, {{4.0f, 4.0f}, {0.0f, 0.0f}}, {{4.0f, 4.0f}, {0.0f, 0.0f}}}),
    [](const ::testing::TestParamInfo<IntersectionCase>& param) { return std::string(param.param.label); });

} // namespace
