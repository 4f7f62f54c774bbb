#include "TouchPress.hpp"

#include <gtest/gtest.h>
#include <vector>

TEST(TouchPress, StaysAPressWhileTheFingerKeepsWithinTheSlop) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> moves;
        bool press;
    };
    const Case cases[] = {
        {"no move", {}, true},
        {"a wobble inside the slop", {{3.0f, 0.0f}, {-4.0f, 5.0f}, {0.0f, -7.9f}}, true},
        {"exactly the slop away", {{8.0f, 0.0f}}, true},
        {"just past the slop", {{8.1f, 0.0f}}, false},
        {"past it diagonally", {{6.0f, 6.0f}}, false},
        {"out and back again is a drag", {{20.0f, 0.0f}, {0.0f, 0.0f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TouchPress press;
        press.begin({100.0f, 100.0f}, WordObject{"CAT", {0.0f, 0.0f}, "right"}, {1.0f, 0.0f});
        for (const engine::Vec2 offset : c.moves) {
            press.move({100.0f + offset.x, 100.0f + offset.y});
        }
        EXPECT_EQ(press.isPress(), c.press);
        EXPECT_TRUE(press.isActive());
        ASSERT_TRUE(press.pressedWord().has_value());
        EXPECT_EQ(press.pressedWord()->word, "CAT");
        EXPECT_EQ(press.cell(), (engine::Vec2{1.0f, 0.0f}));
    }
}

TEST(TouchPress, AConsumedOrEndedPressIsNoPressAndANewTouchStartsAfresh) {
    TouchPress press;
    EXPECT_FALSE(press.isActive());
    EXPECT_FALSE(press.isPress());
    press.begin({0.0f, 0.0f}, std::nullopt, {0.0f, 0.0f});
    EXPECT_TRUE(press.isPress());
    EXPECT_FALSE(press.pressedWord().has_value());
    press.consume();
    EXPECT_FALSE(press.isPress());
    EXPECT_TRUE(press.isConsumed());
    press.end();
    EXPECT_FALSE(press.isActive());

    press.begin({0.0f, 0.0f}, std::nullopt, {0.0f, 0.0f});
    press.move({30.0f, 0.0f});
    press.end();
    press.begin({50.0f, 50.0f}, std::nullopt, {2.0f, 2.0f});
    EXPECT_TRUE(press.isPress());
    EXPECT_FALSE(press.isConsumed());
    // A move before any touch began changes nothing.
    TouchPress idle;
    idle.move({100.0f, 0.0f});
    idle.begin({100.0f, 0.0f}, std::nullopt, {0.0f, 0.0f});
    EXPECT_TRUE(idle.isPress());
}
