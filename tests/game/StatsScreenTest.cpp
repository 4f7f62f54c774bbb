#include "StatsScreen.hpp"

#include "MenuTestFixture.hpp"
#include "PlayerStats.hpp"
#include "SettingsKeys.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Widget.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class StatsScreenTest : public MenuTestFixture {
protected:
    StatsScreenTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    StatsScreen* openStats() {
        runScene(StatsScreen::createScene());
        return runningScreen<StatsScreen>();
    }

    static engine::Widget* row(StatsScreen* screen, const std::string& name) {
        for (engine::Widget* item : screen->getListView()->getItems()) {
            if (item->getName() == name) {
                return item;
            }
        }
        return nullptr;
    }

    static std::vector<std::string> textsOf(engine::Node* node) {
        std::vector<std::string> texts;
        for (const engine::Label* label : findAll<engine::Label>(node)) {
            texts.push_back(label->getString());
        }
        return texts;
    }

    // The widths of the rectangles a grid row's bars draw: the track, then the mean, the best.
    static std::vector<float> barWidths(engine::Node* gridRow) {
        std::vector<float> widths;
        for (const engine::DrawNode* bars : findAll<engine::DrawNode>(gridRow)) {
            for (const auto& polygon : bars->getPolygons()) {
                float left = polygon.points.front().x;
                float right = left;
                for (const engine::Vec2 point : polygon.points) {
                    left = std::min(left, point.x);
                    right = std::max(right, point.x);
                }
                widths.push_back(right - left);
            }
        }
        return widths;
    }
};

TEST_F(StatsScreenTest, ShowsEveryCountAsANumber) {
    for (int i = 0; i < 3; ++i) {
        PlayerStats::recordPuzzleStarted(settings());
    }
    for (int i = 0; i < 41; ++i) {
        PlayerStats::recordWordFound(settings());
    }
    PlayerStats::recordHintUsed(settings());
    PlayerStats::recordPuzzleFinished(settings(), 5, 30);
    PlayerStats::recordPuzzleFinished(settings(), 8, 95);
    PlayerStats::recordDailyFinished(settings(), kToday.plusDays(-1), kToday.plusDays(-1));
    settings().setIntegerForKey(std::string(SettingsKeys::kStatsDailyBestStreak), 6);
    StatsScreen* screen = openStats();
    ASSERT_NE(screen, nullptr);
    engine::Widget* figures = row(screen, StatsScreen::kFiguresRowName);
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(textsOf(figures), (std::vector<std::string>{"3", "played", "2", "finished", "41", "words found", "1",
                                                          "hints used", "1", "daily streak", "6", "best streak"}));
}

TEST_F(StatsScreenTest, EachRowReadsAsOneLine) {
    PlayerStats::recordPuzzleStarted(settings());
    PlayerStats::recordPuzzleFinished(settings(), 5, 30);
    StatsScreen* screen = openStats();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getAccessInfo(), nullptr);
    EXPECT_EQ(screen->getAccessInfo()->name, "Statistics");
    struct Case {
        std::string row;
        std::string said;
    };
    const Case cases[] = {
        {StatsScreen::kFiguresRowName,
         "1 played, 1 finished, 0 words found, 0 hints used, 0 daily streak, 0 best streak"},
        {StatsScreen::gridRowName(5), "5 by 5: best 0:30, mean 0:30, 1 done"},
        {StatsScreen::gridRowName(6), "6 by 6: none yet"},
        {StatsScreen::categoryRowName(1), "Animals: 0 of 8 grids finished"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        engine::Widget* item = row(screen, c.row);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->getAccessInfo(), nullptr);
        EXPECT_EQ(item->getAccessInfo()->name, c.said);
    }
    std::vector<std::string> sections;
    for (engine::Widget* item : screen->getListView()->getItems()) {
        if (item->getName() == "stats_section") {
            sections.push_back(item->getAccessInfo()->name);
        }
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"Finish times: blue mean, green best", "Categories"}));
}

TEST_F(StatsScreenTest, EachGridSizeHasABarOfItsMeanTimeWithTheBestInsideAndTheNumbersBeside) {
    PlayerStats::recordPuzzleFinished(settings(), 6, 40);
    PlayerStats::recordPuzzleFinished(settings(), 6, 80);
    PlayerStats::recordPuzzleFinished(settings(), 12, 200);
    StatsScreen* screen = openStats();
    ASSERT_NE(screen, nullptr);
    struct Case {
        int cells;
        const char* numbers;
        std::size_t bars;
    };
    const Case cases[] = {
        {5, "none yet", 1},
        {6, "best 0:40  \xC2\xB7  mean 1:00  \xC2\xB7  2 done", 3},
        {12, "best 3:20  \xC2\xB7  mean 3:20  \xC2\xB7  1 done", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cells);
        engine::Widget* grid = row(screen, StatsScreen::gridRowName(c.cells));
        ASSERT_NE(grid, nullptr);
        const std::vector<std::string> texts = textsOf(grid);
        EXPECT_EQ(texts.front(), std::to_string(c.cells) + " x " + std::to_string(c.cells));
        EXPECT_EQ(texts.back(), c.numbers);
        EXPECT_EQ(barWidths(grid).size(), c.bars);
    }
    // The longest mean fills the track; the others are in proportion, the best inside the mean.
    const std::vector<float> six = barWidths(row(screen, StatsScreen::gridRowName(6)));
    const std::vector<float> twelve = barWidths(row(screen, StatsScreen::gridRowName(12)));
    EXPECT_NEAR(twelve[1], twelve[0], 1e-3f);
    EXPECT_NEAR(six[1], six[0] * 60.0f / 200.0f, 1e-3f);
    EXPECT_NEAR(six[2], six[0] * 40.0f / 200.0f, 1e-3f);
}

TEST_F(StatsScreenTest, EachCategoryCountsItsGridsFinishedOfEight) {
    for (const int grid : {5, 6, 7}) {
        settings().setBoolForKey(SettingsKeys::levelGridComplete(2, grid), true);
    }
    StatsScreen* screen = openStats();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> animals = textsOf(row(screen, StatsScreen::categoryRowName(1)));
    const std::vector<std::string> countries = textsOf(row(screen, StatsScreen::categoryRowName(2)));
    EXPECT_EQ(animals, (std::vector<std::string>{"Animals", "0/8"}));
    EXPECT_EQ(countries, (std::vector<std::string>{"Countries", "3/8"}));
    ASSERT_NE(row(screen, StatsScreen::categoryRowName(24)), nullptr);
}

TEST_F(StatsScreenTest, TheRowsScrollAndTheBackKeyGoesToTheTitle) {
    StatsScreen* screen = openStats();
    ASSERT_NE(screen, nullptr);
    engine::ListView* list = screen->getListView();
    ASSERT_GT(list->getMaxScrollOffset(), 0.0f) << "the rows are taller than the list";
    const engine::Vec2 middle = centreOf(list);
    drag(middle, middle + engine::Vec2{0.0f, 60.0f});
    runSeconds(1.0f);
    EXPECT_GT(list->getScrollOffset(), 0.0f);
    pressBack();
    runSeconds(0.6f);
    EXPECT_EQ(runningScreenClass(), "SplashScene");
}

} // namespace

namespace {

TEST_F(StatsScreenTest, ATurnLaysTheRowsOutForTheNewWidthAndKeepsTheScroll) {
    StatsScreen* screen = openStats();
    ASSERT_NE(screen, nullptr);
    engine::ListView* list = screen->getListView();
    list->jumpToScrollOffset(120.0f);
    setFrameSize({1280.0f, 720.0f});
    const engine::Rect visible{director().getVisibleOrigin(), director().getVisibleSize()};
    EXPECT_NEAR(list->getContentSize().width, visible.size.width, 1e-3f);
    EXPECT_NEAR(list->getScrollOffset(), std::min(120.0f, list->getMaxScrollOffset()), 1e-3f);
    EXPECT_GT(list->getScrollOffset(), 0.0f);
    auto fresh = StatsScreen::create();
    ASSERT_NE(fresh, nullptr);
    const std::vector<engine::Widget*>& turned = list->getItems();
    const std::vector<engine::Widget*>& made = fresh->getListView()->getItems();
    ASSERT_EQ(turned.size(), made.size());
    for (std::size_t i = 0; i < turned.size(); ++i) {
        SCOPED_TRACE(turned[i]->getName());
        EXPECT_EQ(turned[i]->getContentSize(), made[i]->getContentSize());
        EXPECT_EQ(textsOf(turned[i]), textsOf(made[i]));
        EXPECT_EQ(barWidths(turned[i]), barWidths(made[i]));
    }
}

} // namespace
