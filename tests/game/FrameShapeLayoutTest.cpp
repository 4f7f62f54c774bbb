// Every phone, tablet and window shape the game supports, laid out by the application's own
// start sequence and measured by the real text renderer (headless SDL): every screen (the list
// screens with their progress counts and marks), both popups, the result texts and the ad card
// stay inside the visible area, and no control or text lies over another.
#include "DailyCalendarScreen.hpp"
#include "DailyRecord.hpp"
#include "DailyResultScreen.hpp"
#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "LayoutChecks.hpp"
#include "LevelSelector.hpp"
#include "MeasuredGame.hpp"
#include "PlayOptions.hpp"
#include "PlayerStats.hpp"
#include "Popup.hpp"
#include "ResultScreen.hpp"
#include "ResultWordList.hpp"
#include "SettingsKeys.hpp"
#include "SettingsPopup.hpp"
#include "SplashScene.hpp"
#include "StatsScreen.hpp"
#include "Today.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Text.hpp"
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
    // With the large-text option on: everything still fits.
    bool largeText = false;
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
        std::vector<std::string> options;
        if (GetParam().largeText) {
            options.emplace_back(PlayOptions::key(PlayOptions::Option::LargeText));
        }
        m_game = std::make_unique<MeasuredGame>(VT_RESOURCES_DIR, GetParam().width, GetParam().height, options);
        ASSERT_TRUE(m_game->isUp());
        m_settings = &m_game->settings();
    }

    void TearDown() override { m_game.reset(); }

    MeasuredGame& game() { return *m_game; }

    // Short forms for the screens' tests.
    template <typename T>
    [[nodiscard]] T* screen() const {
        return m_game->screen<T>();
    }
    void show(std::unique_ptr<engine::Scene> scene) { m_game->show(std::move(scene)); }
    [[nodiscard]] engine::Rect visibleArea() const { return m_game->visibleArea(); }

    // Every node of type T under `root`, depth first.
    template <typename T>
    [[nodiscard]] static std::vector<T*> descendants(engine::Node* root) {
        std::vector<T*> found;
        for (const auto& child : root->getChildren()) {
            if (auto* typed = dynamic_cast<T*>(child.get())) {
                found.push_back(typed);
            }
            const std::vector<T*> below = descendants<T>(child.get());
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    engine::MemorySettingsStore* m_settings = nullptr;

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

TEST_P(FrameShapeLayoutTest, TheOptionsPageKeepsEveryButtonInsideThePanelWithAMargin) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    game().tap(title->getChildByName(SplashScene::kSettingsButtonName));
    auto* popup = MeasuredGame::childOf<SettingsPopup>(title);
    ASSERT_NE(popup, nullptr);
    game().tap(popup->getBackground()->getChildByName(SettingsPopup::kOptionsButtonName));
    ASSERT_TRUE(popup->isShowingOptions());
    const engine::Sprite* background = popup->getBackground();
    const engine::Rect panel = background->getWorldBoundingBox();
    const auto* close = MeasuredGame::childOf<engine::Button>(background);
    const auto* heading = MeasuredGame::childOf<engine::Text>(background);
    ASSERT_NE(close, nullptr);
    ASSERT_NE(heading, nullptr);
    ASSERT_EQ(heading->getString(), SettingsPopup::kOptionsPageTitle);

    std::vector<Placed> rows;
    for (const auto& child : popup->getOptionsPage()->getChildren()) {
        // The page's one label, the meanings' source line, is taken in below.
        if (const auto* row = dynamic_cast<const engine::Button*>(child.get())) {
            rows.push_back({row->getName(), row->getWorldBoundingBox()});
            EXPECT_TRUE(inside(titleBox(*row), row->getWorldBoundingBox())) << row->getName() << "'s text leaves it";
        }
    }
    ASSERT_EQ(rows.size(), PlayOptions::kCount + 1);
    const auto* credit = popup->getOptionsPage()->getChildByName<engine::Label>(SettingsPopup::kSourceCreditName);
    ASSERT_NE(credit, nullptr);
    ASSERT_EQ(popup->getOptionsPage()->getChildren().size(), rows.size() + 1);
    rows.push_back({"source credit", credit->getWorldBoundingBox()});
    expectInside(rows, inset(panel, 0.05f * panel.size.width, 0.05f * panel.size.height), "the panel's inside");
    std::vector<Placed> parts = {{"close", close->getWorldBoundingBox()}, {"title", heading->getWorldBoundingBox()}};
    parts.insert(parts.end(), rows.begin(), rows.end());
    expectApart(parts);
}

TEST_P(FrameShapeLayoutTest, TheOptionsPageFollowsATurnKeepingItsPage) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    game().tap(title->getChildByName(SplashScene::kSettingsButtonName));
    auto* popup = MeasuredGame::childOf<SettingsPopup>(title);
    ASSERT_NE(popup, nullptr);
    game().tap(popup->getBackground()->getChildByName(SettingsPopup::kOptionsButtonName));
    const FrameShape shape = GetParam();
    // Turned, and back.
    for (const FrameShape turned : {FrameShape{shape.height, shape.width}, shape}) {
        SCOPED_TRACE(std::to_string(turned.width) + "x" + std::to_string(turned.height));
        game().turn(turned.width, turned.height);
        ASSERT_TRUE(popup->isShowingOptions());
        const engine::Rect panel = popup->getBackground()->getWorldBoundingBox();
        EXPECT_TRUE(inside(panel, visibleArea())) << "panel " << describe(panel);
        std::vector<Placed> rows;
        for (const auto& child : popup->getOptionsPage()->getChildren()) {
            rows.push_back({child->getName(), child->getWorldBoundingBox()});
        }
        expectInside(rows, inset(panel, 0.05f * panel.size.width, 0.05f * panel.size.height), "the panel's inside");
        expectApart(rows);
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

TEST_P(FrameShapeLayoutTest, TheTitlesButtonsStayInsideTheScreenAndApartWithTheDailyAndStatsBetweenBandAndPlay) {
    SplashScene* title = screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    std::vector<Placed> buttons;
    const engine::Button* play = nullptr;
    for (const engine::Button* button : descendants<engine::Button>(title)) {
        const std::string name = button->getName().empty() ? button->getNormalImage() : button->getName();
        buttons.push_back({name, button->getWorldBoundingBox()});
        if (button->getNormalImage() == "play_button_new_1.png") {
            play = button;
        }
    }
    ASSERT_EQ(buttons.size(), 5u);
    ASSERT_NE(play, nullptr);
    expectInside(buttons, visibleArea(), "the visible area");
    // The play button's picture overlaps the small buttons' by its shadow, as it always has; the
    // pills keep clear of all three.
    for (const Placed& button : buttons) {
        for (const Placed& pill : buttons) {
            if ((pill.name == SplashScene::kDailyButtonName || pill.name == SplashScene::kStatsButtonName) &&
                pill.name != button.name) {
                EXPECT_FALSE(overlap(pill.box, button.box)) << pill.name << " lies over " << button.name;
            }
        }
    }
    const engine::Rect visible = visibleArea();
    for (const char* name : {SplashScene::kDailyButtonName, SplashScene::kStatsButtonName}) {
        const auto* pill = title->getChildByName<engine::Button>(name);
        ASSERT_NE(pill, nullptr) << name;
        const engine::Rect box = pill->getWorldBoundingBox();
        EXPECT_GT(box.getMinY(), play->getWorldBoundingBox().getMaxY()) << name << " is not above play";
        EXPECT_LT(box.getMaxY(), visible.getMinY() + 0.6f * visible.size.height) << name << " reaches the band";
        EXPECT_TRUE(inside(titleBox(*pill), box)) << name << "'s title leaves it";
    }
}

TEST_P(FrameShapeLayoutTest, TheCalendarsPartsStayInsideTheScreenAndApart) {
    Today::getInstance()->fix({2027, 3, 14});
    // A finished day, a begun one and a kept one: every kind of tile.
    DailyRecord::recordFinished(*m_settings, {2027, 3, 1}, 90, true);
    m_settings->setStringForKey(SettingsKeys::dailySavedGrid("2027-03-02"), "[]");
    show(DailyCalendarScreen::createScene());
    DailyCalendarScreen* calendar = screen<DailyCalendarScreen>();
    ASSERT_NE(calendar, nullptr);
    std::vector<Placed> tiles;
    for (const CalendarDate& day : calendar->days()) {
        auto* tile = calendar->getChildByName(DailyCalendarScreen::tileName(day));
        ASSERT_NE(tile, nullptr);
        tiles.push_back({day.text(), tile->getWorldBoundingBox()});
        for (const engine::Label* label : descendants<engine::Label>(tile)) {
            EXPECT_TRUE(inside(label->getWorldBoundingBox(), tile->getWorldBoundingBox()))
                << day.text() << " " << label->getString() << " leaves its tile";
        }
    }
    ASSERT_EQ(tiles.size(), 30u);
    const engine::Rect below{{visibleArea().getMinX(), visibleArea().getMinY() + 28.0f},
                             {visibleArea().size.width, visibleArea().size.height * 0.7f - 28.0f}};
    std::vector<Placed> parts = tiles;
    parts.push_back(
        {"play today", calendar->getChildByName(DailyCalendarScreen::kPlayTodayName)->getWorldBoundingBox()});
    for (const auto& child : calendar->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            // The header's texts lie on the band, the rest below it.
            if (label->getWorldBoundingBox().getMinY() < below.getMaxY()) {
                parts.push_back({label->getString(), label->getWorldBoundingBox()});
            } else {
                EXPECT_TRUE(inside(label->getWorldBoundingBox(), visibleArea())) << label->getString();
            }
        }
    }
    expectInside(parts, below, "the room between the band and the banner");
    expectApart(parts);
    Today::getInstance()->follow();
}

TEST_P(FrameShapeLayoutTest, TheDailyResultsPartsStayInsideTheScreenAndApart) {
    // A long day number, a long date and twenty marks.
    const CalendarDate date{2030, 9, 25};
    Today::getInstance()->fix(date);
    m_settings->setStringForKey(std::string(SettingsKeys::kDailyDate), date.text());
    std::string found = "[";
    for (int i = 0; i < 20; ++i) {
        found += std::string(i > 0 ? "," : "") + R"({"word":"W)" + std::to_string(i) + R"(","x":0,"y":0,"dir":"up"})";
    }
    m_settings->setStringForKey(SettingsKeys::dailySavedFoundWordVector(date.text()), found + "]");
    for (int i = 0; i < 120; ++i) {
        DailyRecord::recordHint(*m_settings, date, "W3");
    }
    DailyRecord::recordFinished(*m_settings, date, 239, true);
    show(DailyResultScreen::createScene());
    DailyResultScreen* result = screen<DailyResultScreen>();
    ASSERT_NE(result, nullptr);
    std::vector<Placed> parts;
    for (const auto& child : result->getChildren()) {
        if (dynamic_cast<const engine::Label*>(child.get()) != nullptr ||
            dynamic_cast<const engine::Button*>(child.get()) != nullptr) {
            parts.push_back(
                {child->getName().empty() ? child->getDumpText() : child->getName(), child->getWorldBoundingBox()});
        }
    }
    int marks = 0;
    for (const engine::Sprite* mark : descendants<engine::Sprite>(result)) {
        if (mark->getFileName() == DailyResultScreen::kPlainMarkImage ||
            mark->getFileName() == DailyResultScreen::kHintedMarkImage) {
            parts.push_back({"mark " + std::to_string(marks++), mark->getWorldBoundingBox()});
        }
    }
    EXPECT_EQ(marks, 20);
    // The words' meanings under the rows where there is room for them, else hidden.
    const ResultWordList* words = result->getWordList();
    ASSERT_NE(words, nullptr);
    if (words->isVisible()) {
        parts.push_back({"the words and meanings", words->getWorldBoundingBox()});
    }
    expectInside(parts, inset(visibleArea(), 4.0f, 0.0f), "the visible area");
    expectApart(parts);
    Today::getInstance()->follow();
}

TEST_P(FrameShapeLayoutTest, TheStatisticsRowsFitTheListAndTheirTextsKeepApart) {
    // The slowest times a clock allows (4 minutes), and many of them.
    for (int i = 0; i < 30; ++i) {
        PlayerStats::recordPuzzleFinished(*m_settings, 5 + i % 8, 239 - i);
        PlayerStats::recordWordFound(*m_settings);
    }
    m_settings->setIntegerForKey(std::string(SettingsKeys::kStatsPuzzlesPlayed), 99999);
    m_settings->setIntegerForKey(SettingsKeys::statsGridFinished(12), 99999);
    show(StatsScreen::createScene());
    StatsScreen* stats = screen<StatsScreen>();
    ASSERT_NE(stats, nullptr);
    const engine::ListView* list = stats->getListView();
    const engine::Rect listBox = list->getWorldBoundingBox();
    EXPECT_TRUE(inside(listBox, visibleArea()));
    for (const engine::Widget* row : list->getItems()) {
        SCOPED_TRACE(row->getName());
        const engine::Rect rowBox = row->getWorldBoundingBox();
        EXPECT_GE(rowBox.getMinX(), listBox.getMinX() - kSlack);
        EXPECT_LE(rowBox.getMaxX(), listBox.getMaxX() + kSlack);
        std::vector<Placed> texts;
        for (const engine::Label* label : descendants<engine::Label>(const_cast<engine::Widget*>(row))) {
            texts.push_back({label->getString(), label->getWorldBoundingBox()});
        }
        expectInside(texts, rowBox, "its row");
        expectApart(texts);
    }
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

// The same shapes with large text on.
INSTANTIATE_TEST_SUITE_P(LargeText, FrameShapeLayoutTest,
                         ::testing::Values(FrameShape{360, 640, true}, FrameShape{540, 960, true},
                                           FrameShape{1080, 1920, true}, FrameShape{540, 1170, true},
                                           FrameShape{1080, 2400, true}, FrameShape{720, 960, true},
                                           FrameShape{768, 1024, true}, FrameShape{1536, 2048, true},
                                           FrameShape{960, 540, true}, FrameShape{1280, 720, true}),
                         [](const ::testing::TestParamInfo<FrameShape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

} // namespace
