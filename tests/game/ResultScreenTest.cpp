#include "ResultScreen.hpp"

#include "AdManager.hpp"
#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "MenuTestFixture.hpp"
#include "RecordingSettingsStore.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "plugins/AdStandIn.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

class ResultScreenTest : public MenuTestFixture {
protected:
    ResultScreenTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    void choose(const std::string& mode, int levelNumber, int gridRow) {
        settings().setStringForKey("level-mode", mode);
        settings().setIntegerForKey("level-number", levelNumber);
        settings().setIntegerForKey("gridsize", gridRow);
    }

    // The banner may show meanwhile; only the interstitials count here.
    long inGameAdsShown() {
        const std::vector<std::string> shown = adsShownSinceStart();
        return std::count(shown.begin(), shown.end(), AdManager::kInGamePlacement);
    }

    ResultScreen* openResult() {
        runScene(ResultScreen::createScene());
        return runningScreen<ResultScreen>();
    }
};

struct Finish {
    const char* mode;
    int levelNumber;
    int gridRow;
    const char* upper;
    const char* lower;
    const char* nextMode;
    int writtenGridRow; // -1: "gridsize" keeps its value
    int maxMinutes;     // -1: not written
};

class ResultScreenTextTest : public ResultScreenTest, public ::testing::WithParamInterface<Finish> {};

TEST_P(ResultScreenTextTest, TextsAndTheNextGridsKeys) {
    const Finish f = GetParam();
    choose(f.mode, f.levelNumber, f.gridRow);
    // The time the next grid of this category was left at, and sentinels for keys not written.
    settings().setIntegerForKey(SettingsKeys::savedTimeForGrid(f.levelNumber, 6), 41);
    settings().setIntegerForKey(SettingsKeys::savedTimeForGrid(f.levelNumber, 12), 90);
    settings().setIntegerForKey("current-level-time", 777);
    settings().setIntegerForKey("current-level-max-time", 9);

    ResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCurrentLevelLabel()->getString(), f.upper);
    EXPECT_EQ(screen->getNextLevelLabel()->getString(), f.lower);
    EXPECT_EQ(screen->getNextLevelMode(), f.nextMode);
    EXPECT_EQ(settings().getStringForKey("level-mode", ""), f.nextMode);
    if (f.writtenGridRow < 0) {
        EXPECT_EQ(settings().getIntegerForKey("gridsize", -1), f.gridRow);
        EXPECT_EQ(settings().getIntegerForKey("current-level-time", -1), 777);
        EXPECT_EQ(settings().getIntegerForKey("current-level-max-time", -1), 9);
    } else {
        EXPECT_EQ(settings().getIntegerForKey("gridsize", -1), f.writtenGridRow);
        EXPECT_EQ(settings().getIntegerForKey("current-level-max-time", -1), f.maxMinutes);
        const std::string next = f.nextMode;
        const int expectedTime = next == "Grid-6" ? 41 : next == "Grid-12" ? 90 : 0;
        EXPECT_EQ(settings().getIntegerForKey("current-level-time", -1), expectedTime);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FinishedGrids, ResultScreenTextTest,
    ::testing::Values(
        Finish{"Grid-5", 2, 6, "Grid 5 Complete !!!", "Next : Grid 6", "Grid-6", 7, 2},
        Finish{"Grid-7", 9, 8, "Grid 7 Complete !!!", "Next : Grid 8", "Grid-8", 9, 3},
        Finish{"Grid-9", 5, 10, "Grid 9 Complete !!!", "Next : Grid 10", "Grid-10", 11, 3},
        Finish{"Grid-11", 1, 12, "Grid 11 Complete !!!", "Next : Grid 12", "Grid-12", 13, 4},
        Finish{"Grid-12", 1, 13, "Grid 12 Complete !!!", "Category ANIMALS complete !!!", "Grid-5", -1, -1},
        Finish{"Grid-12", 23, 13, "Grid 12 Complete !!!", "Category UNDERWATER complete !!!", "Grid-5", -1, -1},
        Finish{"Grid-12", 24, 13, "Grid 12 Complete !!!", "Congratulations...All Category Finished !!!", "Grid-5", -1,
               -1},
        // Stored values outside their ranges: category 1 and a valid grid line count.
        Finish{"Grid-12", 99, 13, "Grid 12 Complete !!!", "Category ANIMALS complete !!!", "Grid-5", -1, -1},
        Finish{"Grid-6", 0, 2147483647, "Grid 6 Complete !!!", "Next : Grid 7", "Grid-7", 12, 2},
        Finish{"Grid-99", 3, 6, "Grid 5 Complete !!!", "Next : Grid 6", "Grid-6", 7, 2}));

TEST_F(ResultScreenTest, NextGridsKeysAreWrittenInOrder) {
    auto store = std::make_unique<RecordingSettingsStore>();
    RecordingSettingsStore* recorder = store.get();
    director().setSettingsStore(std::move(store));
    recorder->setStringForKey("level-mode", "Grid-5");
    recorder->setIntegerForKey("level-number", 2);
    recorder->setIntegerForKey("gridsize", 6);
    recorder->clearWrites();

    auto screen = ResultScreen::create();
    ASSERT_NE(screen, nullptr);
    // The finished grid's marks first, while "level-mode" still names it.
    EXPECT_EQ(recorder->getWrites(),
              (std::vector<std::string>{"Level-2-Grid-5-is-complete", "Grid-5-is-complete", "gridsize", "level-mode",
                                        "current-level-time", "current-level-max-time", "level-mode"}));
    EXPECT_EQ(screen->getNextGridRow(), 7);
}

TEST_F(ResultScreenTest, TheFinishedGridIsMarkedAndTheLastOneStarsItsCategory) {
    struct Case {
        const char* mode;
        int levelNumber;
        std::vector<int> finishedBefore;
        std::vector<int> markedAfter; // every grid of the category flagged afterwards
        bool starred;
    };
    const Case cases[] = {
        {"Grid-5", 2, {}, {5}, false},
        {"Grid-9", 14, {5, 12}, {5, 9, 12}, false},
        {"Grid-12", 24, {5, 6, 7, 8, 9, 10, 11}, {5, 6, 7, 8, 9, 10, 11, 12}, true},
        {"Grid-7", 1, {5, 6, 8, 9, 10, 11, 12}, {5, 6, 7, 8, 9, 10, 11, 12}, true},
        // A mode the game does not know names no grid.
        {"Grid-99", 3, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " of " + std::to_string(c.levelNumber));
        settings().clear();
        choose(c.mode, c.levelNumber, 13);
        for (const int g : c.finishedBefore) {
            settings().setBoolForKey(SettingsKeys::levelGridComplete(c.levelNumber, g), true);
        }
        ASSERT_NE(ResultScreen::create(), nullptr);
        for (int g = 5; g <= 12; ++g) {
            const bool marked = std::find(c.markedAfter.begin(), c.markedAfter.end(), g) != c.markedAfter.end();
            EXPECT_EQ(settings().getBoolForKey(SettingsKeys::levelGridComplete(c.levelNumber, g), false), marked) << g;
        }
        EXPECT_EQ(settings().getBoolForKey(SettingsKeys::levelUnlocked(c.levelNumber), false), c.starred);
    }
}

TEST_F(ResultScreenTest, PlatesTextsAndTrophyLayout) {
    choose("Grid-10", 4, 11);
    ResultScreen* screen = openResult();
    EXPECT_EQ(screen->getTrophySprite()->getPosition(), (engine::Vec2{240.0f, 160.0f}));
    engine::Label* upper = screen->getCurrentLevelLabel();
    engine::Node* upperPlate = upper->getParent();
    const engine::Rect plate = upperPlate->getBoundingBox();
    EXPECT_NEAR(plate.size.width, 180.0f, 1e-3f);
    EXPECT_NEAR(plate.getMidY(), 224.0f, 1e-3f);
    EXPECT_NEAR(screen->getNextLevelLabel()->getParent()->getBoundingBox().getMidY(), 96.0f, 1e-3f);
    EXPECT_FLOAT_EQ(upper->getSystemFontSize(), 14.0f);
    // A text a little wider than the plate less 8 points a side (168 against 164 here) stays on
    // one line, shown smaller so that its pulse stays on the plate.
    EXPECT_EQ(upper->getWidth(), 0.0f);
    const float textWidth = upper->getContentSize().width;
    EXPECT_FLOAT_EQ(upper->getScaleX() * upperPlate->getScaleX(), std::min(1.0f, 164.0f / (1.5f * textWidth)));
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"win.ogg"}));
}

TEST_F(ResultScreenTest, TheTrophyIsDrawnOverBothPlatesAtItsLargest) {
    // On a landscape phone the trophy at three times its size reaches over both plates.
    setFrameSize({2400.0f, 1080.0f});
    choose("Grid-10", 4, 11);
    ResultScreen* screen = openResult();
    const engine::Sprite* trophy = screen->getTrophySprite();
    const auto* upper = dynamic_cast<const engine::Sprite*>(screen->getCurrentLevelLabel()->getParent());
    const auto* lower = dynamic_cast<const engine::Sprite*>(screen->getNextLevelLabel()->getParent());
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // Its growth ends 2.2 s after the screen opens.
    runSeconds(2.2f);
    ASSERT_NEAR(trophy->getScaleX(), 3.0f, 1e-3f);
    ASSERT_TRUE(trophy->getBoundingBox().intersectsRect(upper->getBoundingBox()));
    ASSERT_TRUE(trophy->getBoundingBox().intersectsRect(lower->getBoundingBox()));
    // In the frame drawn then, the trophy's picture comes after both plates'.
    const engine::DrawList& frame = director().getLastDrawList();
    const auto indexOf = [&frame](const engine::Sprite* sprite) {
        for (std::size_t i = 0; i < frame.commands.size(); ++i) {
            const auto* quad = std::get_if<engine::SpriteQuad>(&frame.commands[i]);
            if (quad != nullptr && quad->texture == sprite->getTexture()) {
                return static_cast<long>(i);
            }
        }
        return -1L;
    };
    const long trophyAt = indexOf(trophy);
    ASSERT_GE(trophyAt, 0);
    EXPECT_GT(trophyAt, indexOf(upper));
    EXPECT_GT(trophyAt, indexOf(lower));
    EXPECT_GE(indexOf(upper), 0);
    EXPECT_GE(indexOf(lower), 0);
}

TEST_F(ResultScreenTest, ATextMuchWiderThanItsPlateWraps) {
    choose("Grid-12", 24, 13);
    ResultScreen* screen = openResult();
    engine::Label* lower = screen->getNextLevelLabel();
    EXPECT_EQ(lower->getString(), ResultScreen::kAllCategoriesFinished);
    EXPECT_GE(lower->getWidth(), 164.0f);
    // At the top of its pulse it fits the plate less 8 points a side, and less 8 points in height.
    const engine::Node* plate = lower->getParent();
    const float onScreen = lower->getScaleX() * plate->getScaleX();
    const float roomHeight = plate->getContentSize().height * plate->getScaleY() - 8.0f;
    EXPECT_LE(1.5f * onScreen * lower->getContentSize().width, 164.0f + 1e-3f);
    EXPECT_LE(1.5f * onScreen * lower->getContentSize().height, roomHeight + 1e-3f);
    // Wrapped at the plate's width its lines would be too tall to show as large: fewer, longer
    // lines were chosen.
    auto narrow = engine::Label::createWithSystemFont(lower->getString(), "system", 14.0f);
    narrow->setWidth(164.0f);
    const float narrowFit = std::min(164.0f / (1.5f * narrow->getContentSize().width),
                                     roomHeight / (1.5f * narrow->getContentSize().height));
    EXPECT_GT(onScreen, narrowFit);
}

TEST_F(ResultScreenTest, AtTheTopOfTheirPulseThePlateTextsStayOnTheScreen) {
    struct Case {
        engine::Size frame;
        const char* mode;
        int levelNumber;
    };
    // Short and long texts (the long ones wrap), on phones, a tablet and a landscape window.
    const Case cases[] = {
        {{540.0f, 960.0f}, "Grid-10", 1},  {{540.0f, 960.0f}, "Grid-12", 3},  {{540.0f, 960.0f}, "Grid-12", 24},
        {{540.0f, 1170.0f}, "Grid-10", 1}, {{540.0f, 1170.0f}, "Grid-12", 3}, {{1080.0f, 2400.0f}, "Grid-12", 24},
        {{768.0f, 1024.0f}, "Grid-12", 3}, {{960.0f, 540.0f}, "Grid-12", 3},  {{1280.0f, 720.0f}, "Grid-10", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height) + " " + c.mode + " " +
                     std::to_string(c.levelNumber));
        setFrameSize(c.frame);
        choose(c.mode, c.levelNumber, 13);
        // Read before its first frame, which replaces the last case's screen and starts the chain.
        std::unique_ptr<engine::Scene> scene = ResultScreen::createScene();
        ResultScreen* screen = findChild<ResultScreen>(scene.get());
        ASSERT_NE(screen, nullptr);
        runScene(std::move(scene));
        const engine::Vec2 origin = director().getVisibleOrigin();
        const engine::Size visible = director().getVisibleSize();
        // Every frame of the chain, up to the scene change at 3.9 s: each text inside the screen
        // less 8 points on each side, and each has pulsed to 1.5 times its size.
        engine::Label* upper = screen->getCurrentLevelLabel();
        engine::Label* lower = screen->getNextLevelLabel();
        const float upperRest = upper->getScaleX();
        const float lowerRest = lower->getScaleX();
        float upperLargest = 0.0f;
        float lowerLargest = 0.0f;
        float left = origin.x + visible.width;
        float right = origin.x;
        for (int frame = 0; frame < 230; ++frame) {
            runFrames(1);
            for (const engine::Label* label : {upper, lower}) {
                const engine::Rect box = label->getWorldBoundingBox();
                left = std::min(left, box.getMinX());
                right = std::max(right, box.getMaxX());
            }
            upperLargest = std::max(upperLargest, upper->getScaleX());
            lowerLargest = std::max(lowerLargest, lower->getScaleX());
        }
        EXPECT_NEAR(upperLargest, 1.5f * upperRest, 1e-3f);
        EXPECT_NEAR(lowerLargest, 1.5f * lowerRest, 1e-3f);
        EXPECT_GE(left, origin.x + 8.0f - 1e-3f);
        EXPECT_LE(right, origin.x + visible.width - 8.0f + 1e-3f);
        // The two plates keep apart.
        EXPECT_LT(lower->getParent()->getBoundingBox().getMaxY(), upper->getParent()->getBoundingBox().getMinY());
    }
}

TEST_F(ResultScreenTest, AnimationChainTimesAndTheFadeToTheNextPuzzle) {
    choose("Grid-5", 2, 6);
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Ready);
    ResultScreen* screen = openResult();
    engine::Label* upper = screen->getCurrentLevelLabel();
    engine::Label* lower = screen->getNextLevelLabel();
    engine::Sprite* trophy = screen->getTrophySprite();
    const float rest = upper->getScaleX();
    const float lowerRest = lower->getScaleX();

    // Each step starts when the one before ends, and moves from the frame after that.
    runFrames(60); // 1.0 s
    EXPECT_NEAR(upper->getScaleX(), rest * 1.5f, 1e-3f);
    runFrames(9); // 1.15 s
    EXPECT_FLOAT_EQ(trophy->getScaleX(), 1.0f);
    runFrames(6); // 1.25 s
    EXPECT_GT(trophy->getScaleX(), 1.0f);
    runFrames(16); // 1.52 s
    EXPECT_NEAR(upper->getScaleX(), rest, 1e-3f);
    runFrames(44); // 2.25 s
    EXPECT_LT(trophy->getScaleX(), 3.0f);
    EXPECT_GT(trophy->getScaleX(), 2.5f);
    runFrames(6); // 2.35 s
    EXPECT_FLOAT_EQ(lower->getScaleX(), lowerRest);
    runFrames(6); // 2.45 s
    EXPECT_GT(lower->getScaleX(), lowerRest);
    runFrames(16); // 2.72 s
    EXPECT_NEAR(trophy->getScaleX(), 1.0f, 1e-3f);
    runFrames(44); // 3.45 s
    EXPECT_LT(lower->getScaleX(), lowerRest * 1.5f);
    EXPECT_GT(lower->getScaleX(), lowerRest * 1.4f);
    runFrames(24); // 3.85 s
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(inGameAdsShown(), 0);
    runFrames(4); // 3.92 s
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(inGameAdsShown(), 1);
    runSeconds(0.5f);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NE(runningScreen<GameSceneNew>(), nullptr);
    adStandIn().closeCard();
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Normal);
}

TEST_F(ResultScreenTest, TheChainEndsAndTheScreenLeavesAtThreePointNineSeconds) {
    // 1 s + 0.5 s of text, 0.2 s, 1 s + 0.5 s of trophy, 0.2 s, 1 s + 0.5 s of text, the last
    // two parts each started by a timer.
    choose("Grid-5", 2, 6);
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Ready);
    ResultScreen* screen = openResult();
    const float rest = screen->getNextLevelLabel()->getScaleX();
    runFrames(233); // 3.883 s
    EXPECT_GT(screen->getNextLevelLabel()->getScaleX(), rest + 1e-3f);
    EXPECT_EQ(inGameAdsShown(), 0);
    runFrames(1); // 3.9 s
    EXPECT_NEAR(screen->getNextLevelLabel()->getScaleX(), rest, 1e-4f);
    EXPECT_EQ(inGameAdsShown(), 1);
    EXPECT_FALSE(director().isInTransition());
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
    adStandIn().closeCard();
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Normal);
}

TEST_F(ResultScreenTest, ABackKeyAsTheScreenLeavesDoesNotReachTheNextPuzzle) {
    choose("Grid-5", 2, 6);
    openResult();
    for (int frame = 0; frame < 300 && !director().isInTransition(); ++frame) {
        runFrames(1);
    }
    ASSERT_TRUE(director().isInTransition());
    for (int frame = 0; frame < 29; ++frame) {
        pressBack();
        runFrames(1);
    }
    EXPECT_FALSE(director().isInTransition());
    EXPECT_NE(runningScreen<GameSceneNew>(), nullptr);
    runFrames(1);
    EXPECT_NE(runningScreen<GameSceneNew>(), nullptr);
}

TEST_F(ResultScreenTest, AfterTheLastGridItFadesToTheCategoriesWithoutAnAd) {
    choose("Grid-12", 6, 13);
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Ready);
    openResult();
    runSeconds(4.5f);
    EXPECT_NE(runningScreen<HomeSceneNew>(), nullptr);
    EXPECT_EQ(inGameAdsShown(), 0);
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Normal);
}

TEST_F(ResultScreenTest, BackKeyAndTouchesChangeNothing) {
    choose("Grid-8", 1, 9);
    ResultScreen* screen = openResult();
    runSeconds(1.0f);
    pressBack();
    tap({240.0f, 160.0f});
    runSeconds(2.5f);
    EXPECT_EQ(runningScreen<ResultScreen>(), screen);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"win.ogg"}));
}

TEST_F(ResultScreenTest, TrophyRocksBetweenTwelveAndMinusTwelve) {
    choose("Grid-8", 1, 9);
    ResultScreen* screen = openResult();
    // Halt the chain so the screen stays and only the rocking runs.
    screen->getCurrentLevelLabel()->stopAllActions();
    screen->startSpriteAnimation();
    engine::Sprite* trophy = screen->getTrophySprite();
    const struct {
        int frames;
        float angle;
    } checkpoints[] = {{60, 6.0f}, {60, 12.0f}, {120, -12.0f}, {60, 0.0f}, {60, 12.0f}, {120, -12.0f}};
    for (const auto& checkpoint : checkpoints) {
        runFrames(checkpoint.frames);
        // Each swing starts in the frame after the last one ended.
        EXPECT_NEAR(trophy->getRotation(), checkpoint.angle, 0.5f);
    }
    EXPECT_EQ(runningScreen<ResultScreen>(), screen);
}

} // namespace
