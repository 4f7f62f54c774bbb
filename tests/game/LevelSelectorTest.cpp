#include "LevelSelector.hpp"

#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "MenuTestFixture.hpp"
#include "RecordingSettingsStore.hpp"
#include "ResultScreen.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

class LevelSelectorTest : public MenuTestFixture {
protected:
    LevelSelectorTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    LevelSelector* openLevels() {
        runScene(LevelSelector::createScene());
        return runningScreen<LevelSelector>();
    }

    // The item of grid size N once the slide-in has settled.
    engine::Button* settledItem(LevelSelector* screen, int gridSize) {
        runSeconds(0.3f);
        return dynamic_cast<engine::Button*>(screen->getListView()->getItems()[static_cast<std::size_t>(gridSize - 5)]);
    }

    static std::string titleOf(const engine::Node* node) {
        for (const auto& child : node->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                return label->getString();
            }
        }
        return "";
    }
};

TEST_F(LevelSelectorTest, HeaderNamesTheStoredCategoryAndFallsBackToTheFirst) {
    struct Case {
        bool stored;
        int number;
        const char* title;
    };
    const Case cases[] = {{true, 22, "TV SHOWS"}, {true, 1, "ANIMALS"},  {true, 24, "WINTER"}, {false, 0, "ANIMALS"},
                          {true, 0, "ANIMALS"},   {true, 25, "ANIMALS"}, {true, -7, "ANIMALS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        settings().clear();
        if (c.stored) {
            settings().setIntegerForKey(std::string(SettingsKeys::kLevelNumber), c.number);
        }
        auto screen = LevelSelector::create();
        ASSERT_NE(screen, nullptr);
        engine::Sprite* header = screen->getBgTopSprite();
        EXPECT_EQ(titleOf(header), c.title);
    }
}

TEST_F(LevelSelectorTest, HeaderAndListLayout) {
    LevelSelector* screen = openLevels();
    const engine::Rect header = screen->getBgTopSprite()->getBoundingBox();
    EXPECT_NEAR(header.getMidX(), 240.0f, 1e-3f);
    EXPECT_NEAR(header.getMidY(), 272.0f, 1e-3f);
    EXPECT_NEAR(header.size.width, 180.0f, 1e-3f);
    EXPECT_NEAR(header.size.height, 96.0f, 1e-3f);

    engine::ListView* list = screen->getListView();
    EXPECT_NEAR(list->getPositionX(), 330.0f, 1e-3f);
    EXPECT_NEAR(list->getPositionY(), 126.0f, 1e-3f);
    runSeconds(0.2f);
    EXPECT_NEAR(list->getPositionX(), 230.0f, 1e-3f);
    runSeconds(0.1f);
    EXPECT_NEAR(list->getPositionX(), 240.0f, 1e-3f);
}

TEST_F(LevelSelectorTest, EightGridButtonsFromFiveToTwelve) {
    LevelSelector* screen = openLevels();
    runSeconds(0.3f);
    const std::vector<engine::Widget*>& items = screen->getListView()->getItems();
    ASSERT_EQ(items.size(), 8u);
    const char* images[] = {"level_violet_1.png", "level_blue_2.png",   "level_red_1.png",  "level_blue_1.png",
                            "level_green_2.png",  "level_violet_1.png", "level_blue_2.png", "level_red_1.png"};
    for (int n = 5; n <= 12; ++n) {
        SCOPED_TRACE(n);
        auto* item = dynamic_cast<engine::Button*>(items[static_cast<std::size_t>(n - 5)]);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getTag(), n);
        EXPECT_EQ(item->getNormalImage(), images[n - 5]);
        EXPECT_EQ(titleOf(item), "Grid " + std::to_string(n));
        EXPECT_FALSE(item->isSwallowTouches());
        EXPECT_NEAR(item->getBoundingBox().size.width, 126.0f, 1e-3f);
        EXPECT_NEAR(item->getBoundingBox().size.height, 25.0f, 1e-3f);
    }
}

TEST_F(LevelSelectorTest, OnALandscapeScreenTheButtonsKeepTheirPicturesProportions) {
    struct Case {
        engine::Size frame;
        // The button on screen: 0.7 of the visible width by 25 in portrait, the picture's own
        // 864 : 172 at 25 points high on a screen wider than tall.
        float width;
    };
    const Case cases[] = {{{540.0f, 960.0f}, 126.0f},
                          {{1080.0f, 2400.0f}, 0.7f * 144.0f},
                          {{1536.0f, 2048.0f}, 0.7f * 240.0f},
                          {{2400.0f, 1080.0f}, 25.0f * 864.0f / 172.0f},
                          {{2048.0f, 1536.0f}, 25.0f * 864.0f / 172.0f},
                          {{960.0f, 540.0f}, 25.0f * 864.0f / 172.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        setFrameSize(c.frame);
        // A scene already runs: the new one takes its place in the next frame.
        runScene(LevelSelector::createScene());
        runFrames(1);
        LevelSelector* screen = runningScreen<LevelSelector>();
        ASSERT_NE(screen, nullptr);
        for (int n = 5; n <= 12; ++n) {
            engine::Button* item = settledItem(screen, n);
            const engine::Rect box = item->getBoundingBox();
            EXPECT_NEAR(box.size.width, c.width, 1e-3f) << n;
            EXPECT_NEAR(box.size.height, 25.0f, 1e-3f) << n;
            // The title shows at its natural size, whatever the button's scale.
            for (const auto& child : item->getChildren()) {
                EXPECT_NEAR(child->getScaleX() * item->getScaleX(), 1.0f, 1e-5f);
                EXPECT_NEAR(child->getScaleY() * item->getScaleY(), 1.0f, 1e-5f);
            }
        }
    }
}

TEST_F(LevelSelectorTest, TheFinishedGridsOfTheChosenCategoryAreStarred) {
    // Grid 6 finished earlier; grid 9 of another category.
    settings().setBoolForKey(SettingsKeys::levelGridComplete(3, 6), true);
    settings().setBoolForKey(SettingsKeys::levelGridComplete(4, 9), true);
    // Choosing category 3 on the category screen, then finishing its grid 11.
    runScene(HomeSceneNew::createScene());
    runSeconds(0.3f);
    tapNode(runningScreen<HomeSceneNew>()->getListView()->getItems()[2]);
    ASSERT_NE(runningScreen<LevelSelector>(), nullptr);
    settings().setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-11");
    ASSERT_NE(ResultScreen::create(), nullptr);

    // Back on the level selection screen, built anew in place of the last one.
    director().replaceScene(LevelSelector::createScene());
    runSeconds(0.3f);
    const std::vector<engine::Widget*>& items = runningScreen<LevelSelector>()->getListView()->getItems();
    for (int n = 5; n <= 12; ++n) {
        SCOPED_TRACE(n);
        engine::Widget* item = items[static_cast<std::size_t>(n - 5)];
        const std::vector<engine::Sprite*> marks = findAll<engine::Sprite>(item);
        const bool finished = n == 6 || n == 11;
        ASSERT_EQ(marks.size(), finished ? 1u : 0u);
        if (!finished) {
            continue;
        }
        EXPECT_EQ(marks[0]->getFileName(), "star_blue.png");
        // Square on screen, inside the item, just left of its title.
        const engine::Rect mark = marks[0]->getWorldBoundingBox();
        const engine::Rect title = findAll<engine::Label>(item).front()->getWorldBoundingBox();
        EXPECT_NEAR(mark.size.width, mark.size.height, 1e-3f);
        EXPECT_NEAR(mark.size.height, 16.0f, 1e-3f);
        EXPECT_NEAR(mark.getMidY(), title.getMidY(), 1e-3f);
        EXPECT_NEAR(mark.getMaxX(), title.getMinX() - 3.0f, 1e-3f);
        EXPECT_GT(mark.getMinX(), item->getWorldBoundingBox().getMinX());
    }
}

TEST_F(LevelSelectorTest, ChoosingAGridWritesItsKeysInOrderAndFadesToTheGame) {
    auto store = std::make_unique<RecordingSettingsStore>();
    RecordingSettingsStore* recorder = store.get();
    director().setSettingsStore(std::move(store));
    recorder->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 3);
    recorder->setIntegerForKey(SettingsKeys::savedTimeForGrid(3, 7), 65);
    recorder->clearWrites();

    LevelSelector* screen = openLevels();
    engine::Button* grid7 = settledItem(screen, 7);
    touchNode(engine::TouchPhase::Began, grid7);
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"click.mp3"}));
    EXPECT_TRUE(recorder->getWrites().empty());
    touchNode(engine::TouchPhase::Ended, grid7);

    const std::vector<std::string> expectedOrder = {"level-mode", "current-level-time", "current-level-max-time",
                                                    "gridsize"};
    ASSERT_GE(recorder->getWrites().size(), expectedOrder.size());
    EXPECT_EQ(std::vector<std::string>(recorder->getWrites().begin(), recorder->getWrites().begin() + 4),
              expectedOrder);
    EXPECT_EQ(recorder->getStringForKey("level-mode", ""), "Grid-7");
    EXPECT_EQ(recorder->getIntegerForKey("current-level-time", -1), 65);
    EXPECT_EQ(recorder->getIntegerForKey("current-level-max-time", -1), 2);
    EXPECT_EQ(recorder->getIntegerForKey("gridsize", -1), 8);

    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
    runSeconds(0.55f);
    EXPECT_NE(runningScreen<GameSceneNew>(), nullptr);
}

TEST_F(LevelSelectorTest, EveryGridWritesItsModeLinesAndClock) {
    struct Case {
        int grid;
        int gridRow;
        int minutes;
    };
    const Case cases[] = {{5, 6, 2}, {7, 8, 2}, {8, 9, 3}, {11, 12, 3}, {12, 13, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        settings().clear();
        director().replaceScene(LevelSelector::createScene());
        runFrames(1);
        LevelSelector* screen = runningScreen<LevelSelector>();
        ASSERT_NE(screen, nullptr);
        engine::Button* item = settledItem(screen, c.grid);
        tapNode(item);
        EXPECT_EQ(settings().getStringForKey("level-mode", ""), "Grid-" + std::to_string(c.grid));
        EXPECT_EQ(settings().getIntegerForKey("gridsize", -1), c.gridRow);
        EXPECT_EQ(settings().getIntegerForKey("current-level-max-time", -1), c.minutes);
        // Never played: a full clock.
        EXPECT_EQ(settings().getIntegerForKey("current-level-time", -1), 0);
        runSeconds(0.6f);
    }
}

TEST_F(LevelSelectorTest, SlidingOffAButtonChangesNothing) {
    LevelSelector* screen = openLevels();
    engine::Button* grid9 = settledItem(screen, 9);
    touchNode(engine::TouchPhase::Began, grid9);
    runFrames(1);
    touch(engine::TouchPhase::Moved, centreOf(grid9) + engine::Vec2{0.0f, 40.0f});
    runFrames(1);
    touch(engine::TouchPhase::Ended, centreOf(grid9) + engine::Vec2{0.0f, 40.0f});
    runSeconds(1.0f);
    EXPECT_EQ(runningScreen<LevelSelector>(), screen);
    EXPECT_EQ(settings().getStringForKey("level-mode", "none"), "none");
    EXPECT_EQ(settings().getIntegerForKey("gridsize", -1), -1);
}

TEST_F(LevelSelectorTest, BackKeyReturnsToTheCategoryScreenAtOnce) {
    LevelSelector* screen = openLevels();
    screen->onKeyReleased(engine::KeyCode::Other, nullptr);
    runFrames(1);
    EXPECT_EQ(runningScreen<LevelSelector>(), screen);

    pressBack();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"back.wav"}));
    runFrames(1);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NE(runningScreen<HomeSceneNew>(), nullptr);
}

} // namespace
