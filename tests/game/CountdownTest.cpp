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

TEST(Countdown, CountsDownAndRunsOutOneTickAfterZeroOnce) {
    Countdown clock = Countdown::fromSecondsLeft(0, 2);
    EXPECT_FALSE(clock.tick());
    // 02 : 00 itself is never shown.
    EXPECT_EQ(clock.text(), "01 : 59");

    clock = Countdown::fromSecondsLeft(2, 2);
    std::vector<std::string> texts;
    std::vector<bool> ranOut;
    for (int i = 0; i < 5; ++i) {
        ranOut.push_back(clock.tick());
        texts.push_back(clock.text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"00 : 01", "00 : 00", "00 : 00", "00 : 00", "00 : 00"}));
    EXPECT_EQ(ranOut, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(clock.timerUp());
    EXPECT_FLOAT_EQ(clock.timerMinutes(), 0.0f);
    EXPECT_FLOAT_EQ(clock.timerSeconds(), 0.0f);
}

TEST(Countdown, AHeldClockTurnsAMinuteIntoSixtySecondsAndWaits) {
    Countdown clock = Countdown::fromSecondsLeft(60, 2);
    clock.setPaused(true);
    EXPECT_TRUE(clock.timerPaused());
    clock.tick();
    EXPECT_EQ(clock.text(), "00 : 60");
    clock.tick();
    EXPECT_EQ(clock.text(), "00 : 60");
    clock.setPaused(false);
    clock.tick();
    EXPECT_EQ(clock.text(), "00 : 59");

    // A held clock at zero still runs out.
    Countdown done = Countdown::fromSecondsLeft(1, 2);
    done.tick();
    done.setPaused(true);
    EXPECT_TRUE(done.tick());
    EXPECT_TRUE(done.timerUp());
}
