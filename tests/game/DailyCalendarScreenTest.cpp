#include "DailyCalendarScreen.hpp"

#include "DailyRecord.hpp"
#include "MenuTestFixture.hpp"
#include "PlayerStats.hpp"
#include "SettingsKeys.hpp"
#include "Today.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Widget.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr const char* kTick = "\xE2\x9C\x93";

class DailyCalendarScreenTest : public MenuTestFixture {
protected:
    DailyCalendarScreenTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    // A new calendar in place of whatever runs.
    DailyCalendarScreen* openCalendar() {
        if (director().getRunningScene() == nullptr) {
            runScene(DailyCalendarScreen::createScene());
        } else {
            director().replaceScene(DailyCalendarScreen::createScene());
            runFrames(1);
        }
        return runningScreen<DailyCalendarScreen>();
    }

    static engine::Widget* tileOf(DailyCalendarScreen* screen, CalendarDate date) {
        return screen->getChildByName<engine::Widget>(DailyCalendarScreen::tileName(date));
    }

    static std::string pictureOf(const engine::Node* tile) {
        for (const auto* sprite : findAll<engine::Sprite>(const_cast<engine::Node*>(tile))) {
            return sprite->getFileName();
        }
        return "";
    }

    static std::vector<std::string> textsOf(engine::Node* node) {
        std::vector<std::string> texts;
        for (const engine::Label* label : findAll<engine::Label>(node)) {
            texts.push_back(label->getString());
        }
        return texts;
    }

    static bool shows(engine::Node* node, const std::string& text) {
        for (const std::string& shown : textsOf(node)) {
            if (shown == text) {
                return true;
            }
        }
        return false;
    }

    void startDaily(CalendarDate date) {
        settings().setStringForKey(SettingsKeys::dailySavedGrid(date.text()), R"([["A"]])");
    }
};

TEST_F(DailyCalendarScreenTest, ShowsTheLastThirtyDaysFromTheFirstDailyInWeekdayColumns) {
    struct Case {
        CalendarDate today;
        CalendarDate first;
        std::size_t count;
    };
    const Case cases[] = {
        {{2027, 1, 1}, {2027, 1, 1}, 1}, {{2027, 1, 20}, {2027, 1, 1}, 20}, {{2027, 3, 14}, {2027, 2, 13}, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.text());
        Today::getInstance()->fix(c.today);
        DailyCalendarScreen* screen = openCalendar();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->days().size(), c.count);
        EXPECT_EQ(screen->days().front(), c.first);
        EXPECT_EQ(tileOf(screen, c.first.plusDays(-1)), nullptr);
        EXPECT_EQ(tileOf(screen, c.today.plusDays(1)), nullptr);
        const engine::Rect visible{director().getVisibleOrigin(), director().getVisibleSize()};
        for (const CalendarDate& day : screen->days()) {
            engine::Widget* tile = tileOf(screen, day);
            ASSERT_NE(tile, nullptr) << day.text();
            EXPECT_TRUE(visible.containsPoint(tile->getPosition())) << day.text();
            EXPECT_TRUE(shows(tile, std::to_string(day.day))) << day.text();
            // A week on is straight below; the next day is one column right, or the next row's first.
            if (const engine::Widget* nextWeek = tileOf(screen, day.plusDays(7))) {
                EXPECT_FLOAT_EQ(nextWeek->getPositionX(), tile->getPositionX());
                EXPECT_LT(nextWeek->getPositionY(), tile->getPositionY());
            }
            if (const engine::Widget* next = tileOf(screen, day.plusDays(1))) {
                if (day.weekday() == CalendarDate::Weekday::Sunday) {
                    EXPECT_LT(next->getPositionX(), tile->getPositionX());
                } else {
                    EXPECT_GT(next->getPositionX(), tile->getPositionX());
                    EXPECT_FLOAT_EQ(next->getPositionY(), tile->getPositionY());
                }
            }
        }
    }
}

TEST_F(DailyCalendarScreenTest, ATileShowsWhetherItsDayWasFinishedOnTheDayLaterBegunOrNotPlayed) {
    const CalendarDate kept{2027, 1, 5};
    const CalendarDate caughtUp{2027, 1, 6};
    const CalendarDate begun{2027, 1, 7};
    const CalendarDate missed{2027, 1, 8};
    DailyRecord::recordFinished(settings(), kept, 100, true);
    DailyRecord::recordFinished(settings(), caughtUp, 150, false);
    startDaily(begun);
    DailyCalendarScreen* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    struct Case {
        CalendarDate date;
        const char* picture;
        bool tick;
        // What a screen reader says of the tile.
        const char* said;
    };
    const Case cases[] = {
        {kept, DailyCalendarScreen::kFinishedTile, true, "Tuesday 5 January 2027, finished on its day"},
        {caughtUp, DailyCalendarScreen::kFinishedTile, false, "Wednesday 6 January 2027, finished"},
        {begun, DailyCalendarScreen::kStartedTile, false, "Thursday 7 January 2027, begun"},
        {missed, DailyCalendarScreen::kUnplayedTile, false, "Friday 8 January 2027, not played"},
        {kToday, DailyCalendarScreen::kUnplayedTile, false, "Wednesday 20 January 2027, today, not played"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.text());
        engine::Widget* tile = tileOf(screen, c.date);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(pictureOf(tile), c.picture);
        EXPECT_EQ(shows(tile, kTick), c.tick);
        ASSERT_NE(tile->getAccessInfo(), nullptr);
        EXPECT_EQ(tile->getAccessInfo()->name, c.said);
        EXPECT_EQ(tile->getAccessInfo()->role, engine::AccessRole::Button);
        // Only today's tile is framed.
        EXPECT_EQ(findAll<engine::DrawNode>(tile).empty(), c.date != kToday);
    }
}

TEST_F(DailyCalendarScreenTest, TheHeaderShowsTheStreakAndThePlayButtonWhetherTodayIsDone) {
    PlayerStats::recordDailyFinished(settings(), kToday.plusDays(-2), kToday.plusDays(-2));
    PlayerStats::recordDailyFinished(settings(), kToday.plusDays(-1), kToday.plusDays(-1));
    DailyCalendarScreen* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(shows(screen, "Streak: 2 days  \xC2\xB7  best 2"));
    auto* play = screen->getChildByName<engine::Button>(DailyCalendarScreen::kPlayTodayName);
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(shows(play, "Play today"));

    DailyRecord::recordFinished(settings(), kToday, 80, true);
    screen = openCalendar();
    play = screen->getChildByName<engine::Button>(DailyCalendarScreen::kPlayTodayName);
    EXPECT_TRUE(shows(play, std::string("Today's puzzle ") + kTick));
}

TEST_F(DailyCalendarScreenTest, TappingADayPlaysItAndAFinishedOneShowsItsResult) {
    struct Case {
        CalendarDate date;
        bool finished;
        const char* screen;
    };
    const Case cases[] = {{{2027, 1, 3}, false, "GameSceneNew"}, {{2027, 1, 4}, true, "DailyResultScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.text());
        if (c.finished) {
            DailyRecord::recordFinished(settings(), c.date, 90, false);
        }
        DailyCalendarScreen* screen = openCalendar();
        tap(centreOf(tileOf(screen, c.date)));
        EXPECT_EQ(settings().getStringForKey(std::string(SettingsKeys::kDailyDate), ""), c.date.text());
        runSeconds(0.6f);
        EXPECT_EQ(runningScreenClass(), c.screen);
    }
    // The play button plays today's.
    DailyCalendarScreen* screen = openCalendar();
    tap(centreOf(screen->getChildByName(DailyCalendarScreen::kPlayTodayName)));
    EXPECT_EQ(settings().getStringForKey(std::string(SettingsKeys::kDailyDate), ""), kToday.text());
}

TEST_F(DailyCalendarScreenTest, ADragThatLeavesATileOpensNothingAndTheBackKeyGoesToTheTitle) {
    DailyCalendarScreen* screen = openCalendar();
    const engine::Vec2 from = centreOf(tileOf(screen, {2027, 1, 12}));
    drag(from, from + engine::Vec2{0.0f, 80.0f});
    runSeconds(0.6f);
    EXPECT_EQ(runningScreenClass(), "DailyCalendarScreen");
    EXPECT_EQ(settings().getStringForKey(std::string(SettingsKeys::kDailyDate), ""), "");
    pressBack();
    runSeconds(0.6f);
    EXPECT_EQ(runningScreenClass(), "SplashScene");
}

TEST_F(DailyCalendarScreenTest, BeforeTheFirstDailyItSaysWhenItComes) {
    Today::getInstance()->fix({2026, 12, 30});
    DailyCalendarScreen* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->days().empty());
    EXPECT_EQ(screen->getChildByName(DailyCalendarScreen::kPlayTodayName), nullptr);
    EXPECT_TRUE(shows(screen, "The first puzzle of the day comes on\nFriday 1 January 2027."));
}

} // namespace

namespace {

TEST_F(DailyCalendarScreenTest, ATurnLaysTheCalendarOutAsAFreshOneAtTheNewShape) {
    DailyCalendarScreen* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    struct Shape {
        float width;
        float height;
    };
    for (const Shape shape : {Shape{960.0f, 540.0f}, Shape{1080.0f, 2400.0f}, Shape{540.0f, 960.0f}}) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        setFrameSize({shape.width, shape.height});
        auto fresh = DailyCalendarScreen::create();
        ASSERT_NE(fresh, nullptr);
        const engine::Rect visible{director().getVisibleOrigin(), director().getVisibleSize()};
        for (const CalendarDate& day : screen->days()) {
            const engine::Widget* turned = tileOf(screen, day);
            const engine::Widget* made = fresh->getChildByName<engine::Widget>(DailyCalendarScreen::tileName(day));
            ASSERT_NE(turned, nullptr);
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(turned->getPosition(), made->getPosition()) << day.text();
            EXPECT_EQ(turned->getContentSize(), made->getContentSize()) << day.text();
            EXPECT_TRUE(visible.containsPoint(turned->getPosition())) << day.text();
        }
        const engine::Node* play = screen->getChildByName(DailyCalendarScreen::kPlayTodayName);
        const engine::Node* playMade = fresh->getChildByName(DailyCalendarScreen::kPlayTodayName);
        EXPECT_EQ(play->getPosition(), playMade->getPosition());
        EXPECT_EQ(play->getScaleX(), playMade->getScaleX());
    }
    // The tiles still open their days.
    tap(centreOf(tileOf(screen, {2027, 1, 9})));
    EXPECT_EQ(settings().getStringForKey(std::string(SettingsKeys::kDailyDate), ""), "2027-01-09");
}

} // namespace
