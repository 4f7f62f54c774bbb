// The title's buttons of the puzzle of the day and of the statistics: where they open, and that
// they follow a turned frame.
#include "MenuTestFixture.hpp"
#include "PlayOptions.hpp"
#include "SettingsKeys.hpp"
#include "SplashScene.hpp"
#include "Theme.hpp"
#include "WordTile.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

class SplashSceneDailyTest : public MenuTestFixture {
protected:
    SplashSceneDailyTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    // A new title in place of whatever runs.
    SplashScene* openTitle() {
        if (director().getRunningScene() == nullptr) {
            runScene(SplashScene::createScene());
        } else {
            director().replaceScene(SplashScene::createScene());
            runFrames(1);
        }
        return runningScreen<SplashScene>();
    }
};

TEST_F(SplashSceneDailyTest, TheDailyButtonOpensTheCalendarAndTheStatsButtonTheStatistics) {
    struct Case {
        const char* button;
        const char* screen;
    };
    const Case cases[] = {{SplashScene::kDailyButtonName, "DailyCalendarScreen"},
                          {SplashScene::kStatsButtonName, "StatsScreen"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SplashScene* title = openTitle();
        ASSERT_NE(title, nullptr);
        auto* button = title->getChildByName<engine::Button>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->getTitleText().empty());
        tap(centreOf(button));
        runFrames(1);
        EXPECT_EQ(runningScreenClass(), c.screen);
    }
}

TEST_F(SplashSceneDailyTest, BothButtonsFollowATurnAndStaySideBySideInsideTheScreen) {
    SplashScene* title = openTitle();
    ASSERT_NE(title, nullptr);
    for (const engine::Size frame : {engine::Size{960.0f, 540.0f}, engine::Size{1080.0f, 2400.0f}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        setFrameSize(frame);
        const engine::Rect visible{director().getVisibleOrigin(), director().getVisibleSize()};
        const engine::Rect daily = title->getChildByName(SplashScene::kDailyButtonName)->getBoundingBox();
        const engine::Rect stats = title->getChildByName(SplashScene::kStatsButtonName)->getBoundingBox();
        for (const engine::Rect& box : {daily, stats}) {
            EXPECT_GE(box.getMinX(), visible.getMinX());
            EXPECT_LE(box.getMaxX(), visible.getMaxX());
            EXPECT_LT(box.getMaxY(), visible.getMinY() + 0.6f * visible.size.height);
        }
        EXPECT_LT(daily.getMaxX(), stats.getMinX());
        EXPECT_FLOAT_EQ(daily.getMidY(), stats.getMidY());
        EXPECT_NEAR((daily.getMinX() + stats.getMaxX()) / 2.0f, visible.getMidX(), 1e-3f);
    }
}

TEST_F(SplashSceneDailyTest, TheTitleTakesTheDarkThemeAtOnceWhenItIsChosenOverIt) {
    SplashScene* title = openTitle();
    ASSERT_NE(title, nullptr);
    runSeconds(3.0f); // every tile in place
    auto* daily = title->getChildByName<engine::Button>(SplashScene::kDailyButtonName);
    ASSERT_NE(daily, nullptr);
    const engine::Color4B light = title->getFillColor();
    EXPECT_EQ(daily->getColor(), engine::Color3B::White);
    settings().setBoolForKey(std::string(SettingsKeys::kOptionDarkTheme), true);
    director().getEventDispatcher().dispatchCustomEvent(PlayOptions::kChangedEvent);
    const Theme dark = Theme::current();
    ASSERT_TRUE(dark.isDark());
    EXPECT_NE(title->getFillColor(), light);
    EXPECT_EQ(title->getFillColor(), dark.screenColour());
    EXPECT_EQ(daily->getColor(), dark.barTint());
    int tiles = 0;
    for (const auto& child : title->getChildren()) {
        if (const auto* tile = dynamic_cast<const WordTile*>(child.get())) {
            EXPECT_EQ(tile->getColor(), dark.barTint());
            ++tiles;
        }
    }
    EXPECT_EQ(tiles, 10); // VEKA and TOLMIK
}

} // namespace
