#include "WordDirection.hpp"

#include "GridGeneratorNew.hpp"

#include <gtest/gtest.h>

namespace {

struct DirectionCase {
    int index;
    const char* name;
    int dx;
    int dy;
};

constexpr DirectionCase kDirections[] = {
    {0, "left", -1, 0},    {1, "right", 1, 0},       {2, "up", 0, 1},       {3, "down", 0, -1},
    {4, "left_up", -1, 1}, {5, "left_down", -1, -1}, {6, "right_up", 1, 1}, {7, "right_down", 1, -1},
};

} // namespace

TEST(WordDirection, IndexNameAndStepAgreeWithTheTable) {
    for (const DirectionCase& direction : kDirections) {
        SCOPED_TRACE(direction.name);
        EXPECT_EQ(WordDirection::nameForIndex(direction.index), direction.name);
        EXPECT_EQ(WordDirection::indexForName(direction.name), direction.index);
        const CellStep step = WordDirection::stepForIndex(direction.index);
        EXPECT_EQ(step.dx, direction.dx);
        EXPECT_EQ(step.dy, direction.dy);
        ASSERT_TRUE(WordDirection::stepForName(direction.name).has_value());
        EXPECT_EQ(WordDirection::stepForName(direction.name)->dx, direction.dx);
        EXPECT_EQ(WordDirection::stepForName(direction.name)->dy, direction.dy);
        GridGeneratorNew::Edge edge;
        edge.directionIndex = direction.index;
        EXPECT_EQ(getDirection(edge), direction.name);
    }
}

TEST(WordDirection, UnknownIndicesAndNamesHaveNoDirection) {
    for (const int index : {-1, 8, 100}) {
        EXPECT_EQ(WordDirection::nameForIndex(index), "");
        GridGeneratorNew::Edge edge;
        edge.directionIndex = index;
        EXPECT_EQ(getDirection(edge), "");
    }
    for (const char* name : {"", "Left", "LEFT", "up ", "leftup"}) {
        EXPECT_FALSE(WordDirection::indexForName(name).has_value()) << name;
        EXPECT_FALSE(WordDirection::stepForName(name).has_value()) << name;
    }
}

TEST(WordDirection, LeftUpWordEndsUpAndToTheLeft) {
    const CellStep step = *WordDirection::stepForName("left_up");
    const int length = 4;
    const int x = 5;
    const int y = 2;
    EXPECT_EQ(x + (length - 1) * step.dx, x - (length - 1));
    EXPECT_EQ(y + (length - 1) * step.dy, y + (length - 1));
}
