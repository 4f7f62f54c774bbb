#include "Countdown.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(Countdown, StartsFromTheSecondsLeftOrAFullClock) {
    struct Case {
        int secondsLeft;
        int fullMinutes;
        const char* text;
    };
    const Case cases[] = {
        {0, 2, "02 : 00"},  {0, 4, "04 : 00"}, {-30, 3, "03 : 00"}, {125, 2, "02 : 05"},
        {60, 2, "01 : 00"}, {1, 2, "00 : 01"}, {59, 9, "00 : 59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        const Countdown clock = Countdown::fromSecondsLeft(c.secondsLeft, c.fullMinutes);
        EXPECT_EQ(clock.text(), c.text);
        EXPECT_FALSE(clock.timerUp());
        EXPECT_FALSE(clock.timerPaused());
    }
}

TEST(Countdown, CountsDownAndRunsOutAsItReachesZeroOnce) {
    Countdown clock = Countdown::fromSecondsLeft(0, 2);
    EXPECT_EQ(clock.text(), "02 : 00");
    EXPECT_FALSE(clock.tick());
    EXPECT_EQ(clock.text(), "01 : 59");

    clock = Countdown::fromSecondsLeft(2, 2);
    std::vector<std::string> texts;
    std::vector<bool> ranOut;
    for (int i = 0; i < 5; ++i) {
        ranOut.push_back(clock.tick());
        texts.push_back(clock.text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00 : 01", "00 : 00", "00 : 00", "00 : 00", "00 : 00"}));
    EXPECT_EQ(ranOut, (std::vector<bool>{false, true, false, false, false}));
    EXPECT_TRUE(clock.timerUp());
    EXPECT_FLOAT_EQ(clock.timerMinutes(), 0.0f);
    EXPECT_FLOAT_EQ(clock.timerSeconds(), 0.0f);

    // A clock that starts at 00 : 00 runs out at its first tick.
    Countdown empty = Countdown::fromSecondsLeft(0, 0);
    EXPECT_TRUE(empty.tick());
    EXPECT_EQ(empty.text(), "00 : 00");
}

TEST(Countdown, AHeldClockChangesNothingAndNeverShowsSixtySeconds) {
    struct Case {
        int secondsLeft;
        const char* held;
        const char* after;
    };
    // At a whole minute a held clock used to show the lower minute with 60 seconds (00 : 60).
    const Case cases[] = {
        {60, "01 : 00", "00 : 59"}, {120, "02 : 00", "01 : 59"}, {61, "01 : 01", "01 : 00"}, {1, "00 : 01", "00 : 00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        Countdown clock = Countdown::fromSecondsLeft(c.secondsLeft, 2);
        clock.setPaused(true);
        EXPECT_TRUE(clock.timerPaused());
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(clock.tick());
            EXPECT_EQ(clock.text(), c.held);
        }
        EXPECT_FALSE(clock.timerUp());
        clock.setPaused(false);
        EXPECT_EQ(clock.tick(), c.secondsLeft == 1);
        EXPECT_EQ(clock.text(), c.after);
    }
}

TEST(Countdown, AnAbsurdFullClockIsShownWithoutOverflowing) {
    // The largest int as a float is past the largest int: the text must not convert it as it is.
    const Countdown clock = Countdown::fromSecondsLeft(0, 2147483647);
    EXPECT_EQ(clock.text(), "2147483520 : 00");
}
