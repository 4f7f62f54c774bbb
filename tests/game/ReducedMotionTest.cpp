// Reduced motion: nothing spins, slides or pulses; everything is shown at once where its
// animation would have left it, and the screens keep their timing.
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "MenuTestFixture.hpp"
#include "PlayOptions.hpp"
#include "ResultScreen.hpp"
#include "SplashScene.hpp"
#include "WordTile.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ListView.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Pose {
    float x;
    float y;
    float rotation;
};

class ReducedMotionTest : public MenuTestFixture {
protected:
    ReducedMotionTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    void reduceMotion(bool on) { PlayOptions::store(settings(), PlayOptions::Option::ReducedMotion, on); }

    // The title's tiles, in the order they were added, after `frames` frames.
    std::vector<Pose> titleTilesAfter(int frames) {
        runScene(SplashScene::createScene());
        runFrames(frames);
        std::vector<Pose> poses;
        for (const WordTile* tile : findAll<WordTile>(runningScreen<SplashScene>())) {
            poses.push_back({tile->getPositionX(), tile->getPositionY(), tile->getRotation()});
        }
        return poses;
    }
};

TEST_F(ReducedMotionTest, TheTitlesTilesAreAtTheirEndStateAtPointFourSeconds) {
    for (const engine::Size frame : {engine::Size{480.0f, 320.0f}, engine::Size{540.0f, 960.0f}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        setFrameSize(frame);
        reduceMotion(false);
        const std::vector<Pose> animated = titleTilesAfter(150); // 2.5 s: the title is complete
        reduceMotion(true);
        const std::vector<Pose> still = titleTilesAfter(24); // 0.4 s
        ASSERT_EQ(animated.size(), 10u);
        ASSERT_EQ(still.size(), 10u);
        for (std::size_t k = 0; k < still.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(still[k].x, animated[k].x, 1e-3f);
            EXPECT_NEAR(still[k].y, animated[k].y, 1e-3f);
            EXPECT_FLOAT_EQ(still[k].rotation, 0.0f);
        }
        // Nothing moves on the title: no tile has an action.
        for (const WordTile* tile : findAll<WordTile>(runningScreen<SplashScene>())) {
            EXPECT_EQ(tile->getNumberOfRunningActions(), 0u);
        }
    }
}

TEST_F(ReducedMotionTest, TheTilesAreInPlaceFromTheFirstFrame) {
    setFrameSize({480.0f, 320.0f});
    reduceMotion(true);
    const std::vector<Pose> first = titleTilesAfter(1);
    ASSERT_EQ(first.size(), 10u);
    // On 480 x 320: the first row ends at y = 259 from x = 207, the second at y = 231 from 185.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(first[k].x, 207.0f + 22.0f * static_cast<float>(k), 1e-3f);
        EXPECT_NEAR(first[k].y, 259.0f, 1e-3f);
    }
    for (std::size_t k = 4; k < 10; ++k) {
        EXPECT_NEAR(first[k].x, 185.0f + 22.0f * static_cast<float>(k - 4), 1e-3f);
        EXPECT_NEAR(first[k].y, 231.0f, 1e-3f);
    }
}

TEST_F(ReducedMotionTest, BothListsStandInTheMiddleAtOnceWithoutOvershoot) {
    reduceMotion(true);
    struct Case {
        const char* name;
        bool categories;
    };
    for (const Case c : {Case{"categories", true}, Case{"grid sizes", false}}) {
        SCOPED_TRACE(c.name);
        runScene(c.categories ? HomeSceneNew::createScene() : LevelSelector::createScene());
        runFrames(1);
        engine::ListView* list = nullptr;
        if (c.categories) {
            ASSERT_NE(runningScreen<HomeSceneNew>(), nullptr);
            list = runningScreen<HomeSceneNew>()->getListView();
        } else {
            ASSERT_NE(runningScreen<LevelSelector>(), nullptr);
            list = runningScreen<LevelSelector>()->getListView();
        }
        // The visible area is 180 wide from x = 150: its middle is 240.
        for (int frame = 0; frame < 20; ++frame) {
            ASSERT_NEAR(list->getPositionX(), 240.0f, 1e-3f) << "frame " << frame;
            runFrames(1);
        }
        EXPECT_EQ(list->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ReducedMotionTest, TheResultScreenDoesNotPulseOrRockAndStillLeavesAtThreePointNine) {
    reduceMotion(true);
    settings().setStringForKey("level-mode", "Grid-5");
    settings().setIntegerForKey("level-number", 2);
    settings().setIntegerForKey("gridsize", 6);
    runScene(ResultScreen::createScene());
    ResultScreen* screen = runningScreen<ResultScreen>();
    ASSERT_NE(screen, nullptr);
    const engine::Node* parts[] = {screen->getCurrentLevelLabel(), screen->getNextLevelLabel(),
                                   screen->getTrophySprite()};
    std::vector<float> scales;
    for (const engine::Node* part : parts) {
        scales.push_back(part->getScaleX());
    }
    for (int frame = 0; frame < 233; ++frame) { // up to 3.883 s
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_FLOAT_EQ(parts[i]->getScaleX(), scales[i]) << "part " << i << " at frame " << frame;
            ASSERT_FLOAT_EQ(parts[i]->getRotation(), 0.0f) << "part " << i << " at frame " << frame;
        }
        runFrames(1);
    }
    EXPECT_FALSE(director().isInTransition());
    runFrames(2); // 3.9 s: the screen fades on as it does with the animations
    EXPECT_TRUE(director().isInTransition());
}

} // namespace
