#include "WordObject.hpp"

#include <gtest/gtest.h>
#include <utility>

TEST(WordObject, DefaultIsEmptyAtTheOrigin) {
    const WordObject wordObject;
    EXPECT_EQ(wordObject.word, "");
    EXPECT_EQ(wordObject.position, engine::Vec2{});
    EXPECT_EQ(wordObject.direction, "");
}

TEST(WordObject, CopiesAndMovesCarryEveryField) {
    const WordObject original{"HORSE", {3.0f, 7.0f}, "left_up"};
    WordObject copy = original;
    EXPECT_EQ(copy, original);
    WordObject assigned;
    assigned = original;
    EXPECT_EQ(assigned, original);
    WordObject moved;
    moved = std::move(copy);
    EXPECT_EQ(moved, original);
    EXPECT_NE(moved, (WordObject{"HORSE", {3.0f, 7.0f}, "left"}));
    // Positions address cells by truncation.
    EXPECT_EQ(static_cast<int>(moved.position.x), 3);
    EXPECT_EQ(static_cast<int>(moved.position.y), 7);
}
