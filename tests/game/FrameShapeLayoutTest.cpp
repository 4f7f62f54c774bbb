// Every phone, tablet and window shape the game supports, laid out by the application's own
// start sequence and measured by the real text renderer (headless SDL): every screen (the list
// screens with their progress counts and marks), both popups, the result texts and the ad card
// stay inside the visible area, and no control or text lies over another.
#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "LayoutChecks.hpp"
#include "LevelSelector.hpp"
#include "MeasuredGame.hpp"
#include "Popup.hpp"
#include "ResultScreen.hpp"
#include "SettingsKeys.hpp"
#include "SplashScene.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/ListView.hpp"
#include "plugins/AdBanner.hpp"
#include "plugins/AdHouseCard.hpp"
#include "plugins/RewardedVideoCard.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace layout_checks;

struct FrameShape {
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const FrameShape& shape) {
    return out << shape.width << "x" << shape.height;
}

std::vector<MeasuredGame::PuzzleCase> wordListCases() {
    std::vector<std::string> longest;
    for (int i = 0; i < 20; ++i) {
        // Twenty words of twelve letters, the most a 12 x 12 puzzle can ask for.
        longest.push_back(std::string(11, 'W') + static_cast<char>('A' + i));
    }
    return {
        {"one short word", 5, {"CAT"}},
        {"GAMES seed 2 (six lines at 540 x 960)", 12, {}},
        {"twenty words of twelve letters", 12, longest},
    };
}

class FrameShapeLayoutTest : public ::testing::TestWithParam<FrameShape> {
protected:
    void SetUp() override {
        m_game = std::make_unique<MeasuredGame>(VT_RESOURCES_DIR, GetParam().width, GetParam().height);
        ASSERT_TRUE(m_game->isUp());
    }

    void TearDown() override { m_game.reset(); }

    MeasuredGame& game() { return *m_game; }

private:
    std::unique_ptr<MeasuredGame> m_game;
};

TEST_P(FrameShapeLayoutTest, TheGameScreensHeaderFitsBesideOrAboveTheGridWithNothingOverlapping) {
    for (const MeasuredGame::PuzzleCase& list : wordListCases()) {
        for (const int coins : {0, 100, 1000, 99999}) {
            SCOPED_TRACE(std::string(list.name) + ", " + std::to_string(coins) + " coins");
            GameSceneNew* screen = game().startGame(list, coins);
            ASSERT_NE(screen, nullptr);
            ASSERT_EQ(screen->getPuzzle().gridRow(), list.cellsPerSide + 1);
            // The countdown shows its first text after a second.
            game().frames(61);
            expectGameScreenFits(*screen, game().visibleArea());
        }
    }
}

TEST_P(FrameShapeLayoutTest, TheTitleAndBothListScreensFitWithNothingOverlapping) {
    game().frames(150);
    const auto* title = game().screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    {
        SCOPED_TRACE("title");
        expectTitleFits(*title, game().visibleArea());
    }
    // Progress in every widest-titled category, a starred one, and every grid of it finished.
    engine::MemorySettingsStore& store = game().settings();
    for (const int category : {3, 4, 21, 23}) {
        for (const int g : {5, 6, 7, 8, 9, 10, 11}) {
            store.setBoolForKey(SettingsKeys::levelGridComplete(category, g), true);
        }
    }
    store.setBoolForKey(SettingsKeys::levelUnlocked(3), true);
    for (int g = 5; g <= 12; ++g) {
        store.setBoolForKey(SettingsKeys::gridComplete(g), true);
    }
    store.setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 3);
    game().show(HomeSceneNew::createScene());
    game().frames(30);
    const auto* categories = game().screen<HomeSceneNew>();
    ASSERT_NE(categories, nullptr);
    {
        SCOPED_TRACE("categories");
        expectListScreenFits(*categories->getBgTopSprite(), *categories->getListView(), game().visibleArea());
    }
    game().show(LevelSelector::createScene());
    game().frames(30);
    const auto* levels = game().screen<LevelSelector>();
    ASSERT_NE(levels, nullptr);
    SCOPED_TRACE("grid sizes");
    expectListScreenFits(*levels->getBgTopSprite(), *levels->getListView(), game().visibleArea());
}

TEST_P(FrameShapeLayoutTest, BothPopupsKeepTheirButtonsInsideThePanelWithAMargin) {
    SplashScene* title = game().screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    for (const char* opener : {SplashScene::kSettingsButtonName, SplashScene::kShoppingButtonName}) {
        SCOPED_TRACE(opener);
        game().tap(title->getChildByName(opener));
        Popup* popup = MeasuredGame::childOf<Popup>(title);
        ASSERT_NE(popup, nullptr);
        expectPopupFits(*popup, game().visibleArea());
        popup->onCloseButtonCliked(nullptr);
        game().frames(1);
    }
}

TEST_P(FrameShapeLayoutTest, ResultTextsStayInsideTheScreenAndTheirPlatesThroughTheirPulse) {
    // Short texts, a long one that wraps, and the final one.
    const std::vector<std::pair<int, std::string>> finishes = {{1, "Grid-10"}, {3, "Grid-12"}, {24, "Grid-12"}};
    for (const auto& [levelNumber, mode] : finishes) {
        SCOPED_TRACE(std::to_string(levelNumber) + " " + mode);
        game().settings().setIntegerForKey(std::string(SettingsKeys::kLevelNumber), levelNumber);
        game().settings().setStringForKey(std::string(SettingsKeys::kLevelMode), mode);
        game().settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), 13);
        game().show(ResultScreen::createScene());
        const ResultScreen* result = game().screen<ResultScreen>();
        ASSERT_NE(result, nullptr);
        // Up to the scene change at 3.9 s, through both pulses; wrapped texts stay on their plate.
        for (int frame = 0; frame < 232; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            expectResultFits(*result, game().visibleArea());
            if (::testing::Test::HasFailure()) {
                return;
            }
            game().frames(1);
        }
    }
}

TEST_P(FrameShapeLayoutTest, TheAdCardBannerAndVideoKeepTheirPartsApartAndInside) {
    auto made = plugins::AdHouseCard::create("launch", nullptr);
    ASSERT_NE(made, nullptr);
    const plugins::AdHouseCard* card = game().director().getOverlayRoot()->addChild(std::move(made));
    game().frames(1);
    {
        SCOPED_TRACE("ad card");
        expectAdCardFits(*card, game().visibleArea());
    }
    const plugins::AdBanner* banner = game().director().getOverlayRoot()->addChild(plugins::AdBanner::create());
    ASSERT_NE(banner, nullptr);
    {
        SCOPED_TRACE("banner");
        expectBannerFits(*banner, game().visibleArea());
    }
    const plugins::RewardedVideoCard* video =
        game().director().getOverlayRoot()->addChild(plugins::RewardedVideoCard::create(5, nullptr));
    ASSERT_NE(video, nullptr);
    SCOPED_TRACE("video");
    expectVideoCardFits(*video, game().visibleArea());
}

INSTANTIATE_TEST_SUITE_P(PhonesTabletsAndWindows, FrameShapeLayoutTest,
                         ::testing::Values(FrameShape{360, 640}, FrameShape{540, 960}, FrameShape{1080, 1920},
                                           FrameShape{540, 1170}, FrameShape{1080, 2400}, FrameShape{720, 960},
                                           FrameShape{768, 1024}, FrameShape{1536, 2048}, FrameShape{960, 540},
                                           FrameShape{1280, 720}, FrameShape{2400, 1080}, FrameShape{2048, 1536},
                                           FrameShape{915, 412}),
                         [](const ::testing::TestParamInfo<FrameShape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

} // namespace
