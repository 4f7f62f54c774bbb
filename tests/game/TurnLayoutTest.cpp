// A phone turned from portrait to landscape and back (and a tablet the same way), on every
// screen, popup and overlay, with text measured by the real renderer: after each turn the
// screen shown is laid out for the new visible area (the frame-shape test's checks hold), what
// it showed is kept (found words, the clock, the scroll offset, a drag under way, a hint tile,
// an open shop, the animations), and turned back it is where it was before.
#include "GameAlert.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "HomeSceneNew.hpp"
#include "LayoutChecks.hpp"
#include "LevelSelector.hpp"
#include "MeasuredGame.hpp"
#include "Popup.hpp"
#include "ResultScreen.hpp"
#include "SettingsKeys.hpp"
#include "ShoppingPopup.hpp"
#include "SplashScene.hpp"
#include "WordSpan.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ListView.hpp"
#include "plugins/AdBanner.hpp"
#include "plugins/AdHouseCard.hpp"
#include "plugins/RewardedVideoCard.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace layout_checks;

struct Shape {
    int width;
    int height;
};

struct Turn {
    Shape from;
    Shape to;
};

std::ostream& operator<<(std::ostream& out, const Turn& turn) {
    return out << turn.from.width << "x" << turn.from.height << " to " << turn.to.width << "x" << turn.to.height;
}

// Every node under `root` with its box in scene points, in drawing order.
void collectBoxes(const engine::Node& node, const std::string& path, std::vector<Placed>& out) {
    out.push_back({path + " " + node.getClassName(), node.getWorldBoundingBox()});
    int index = 0;
    for (const auto& child : node.getChildren()) {
        collectBoxes(*child, path + "/" + std::to_string(index++), out);
    }
}

std::vector<Placed> boxesOf(const engine::Node& root) {
    std::vector<Placed> boxes;
    collectBoxes(root, "", boxes);
    return boxes;
}

// Two layouts of the same nodes match: the same nodes, each box within a hundredth of a point.
void expectSameBoxes(const std::vector<Placed>& actual, const std::vector<Placed>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        ASSERT_EQ(actual[i].name, expected[i].name);
        const engine::Rect& a = actual[i].box;
        const engine::Rect& e = expected[i].box;
        const bool same =
            std::fabs(a.getMinX() - e.getMinX()) < 0.01f && std::fabs(a.getMinY() - e.getMinY()) < 0.01f &&
            std::fabs(a.size.width - e.size.width) < 0.01f && std::fabs(a.size.height - e.size.height) < 0.01f;
        EXPECT_TRUE(same) << actual[i].name << " at " << describe(a) << ", expected " << describe(e);
    }
}

class TurnLayoutTest : public ::testing::TestWithParam<Turn> {
protected:
    void SetUp() override {
        m_game = std::make_unique<MeasuredGame>(VT_RESOURCES_DIR, GetParam().from.width, GetParam().from.height);
        ASSERT_TRUE(m_game->isUp());
    }

    void TearDown() override { m_game.reset(); }

    MeasuredGame& game() { return *m_game; }

    void turnThere() { game().turn(GetParam().to.width, GetParam().to.height); }
    void turnBack() { game().turn(GetParam().from.width, GetParam().from.height); }

    void touch(engine::TouchPhase phase, engine::Vec2 point) {
        game().director().getEventDispatcher().dispatchTouch(phase, point);
        game().frames(1);
    }

    // A fresh GAMES puzzle of 12 x 12 (seed 2) with `coins` coins.
    GameSceneNew* startTwelve(int coins) { return game().startGame({"GAMES 12 x 12", 12, {}}, coins); }

    // The span of the first word still to find.
    static WordSpan firstRemaining(const GameSceneNew& screen) {
        const std::optional<WordSpan> span =
            WordSpan::onPuzzle(screen.getPuzzle().remainingWords().front(), screen.getPuzzle().cellsPerSide());
        EXPECT_TRUE(span.has_value());
        return span.value_or(WordSpan{});
    }

    static engine::Vec2 centreOf(const GameSceneNew& screen, const WordSpan& span, int letter) {
        return screen.cellCentre(span.x + letter * span.step.dx, span.y + letter * span.step.dy);
    }

    // Finds the first remaining word with one drag along its cells.
    void findFirstWord(GameSceneNew& screen) {
        const WordSpan span = firstRemaining(screen);
        touch(engine::TouchPhase::Began, centreOf(screen, span, 0));
        for (int letter = 1; letter < span.length; ++letter) {
            touch(engine::TouchPhase::Moved, centreOf(screen, span, letter));
        }
        touch(engine::TouchPhase::Ended, centreOf(screen, span, span.length - 1));
    }

    // The band covers the centres of the first and the last cell of `span` as the grid lies now.
    static void expectBandOver(const engine::DrawNode& band, const GameSceneNew& screen, const WordSpan& span) {
        ASSERT_FALSE(band.getPolygons().empty());
        const std::vector<engine::Vec2>& points = band.getPolygons().front().points;
        engine::Vec2 low = points.front();
        engine::Vec2 high = points.front();
        for (const engine::Vec2 point : points) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        const engine::Rect box{low, {high.x - low.x, high.y - low.y}};
        for (const int letter : {0, span.length - 1}) {
            const engine::Vec2 centre = centreOf(screen, span, letter);
            EXPECT_TRUE(box.containsPoint(centre))
                << "cell " << letter << " at " << centre.x << "," << centre.y << " outside the band " << describe(box);
        }
    }

private:
    std::unique_ptr<MeasuredGame> m_game;
};

TEST_P(TurnLayoutTest, TheTitleGoesOnToItsPlacesInTheNewLayoutAndMatchesOneBuiltThere) {
    // Turned half way through the title's animation, and again once it is over.
    game().frames(30);
    turnThere();
    game().frames(150);
    const SplashScene* title = game().screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    expectTitleFits(*title, game().visibleArea());
    const std::vector<Placed> turned = boxesOf(*title);
    game().show(SplashScene::createScene());
    game().frames(150);
    expectSameBoxes(boxesOf(*game().screen<SplashScene>()), turned);

    const std::vector<Placed> before = boxesOf(*game().screen<SplashScene>());
    turnBack();
    expectTitleFits(*game().screen<SplashScene>(), game().visibleArea());
    turnThere();
    expectSameBoxes(boxesOf(*game().screen<SplashScene>()), before);
}

TEST_P(TurnLayoutTest, BothPopupsOnTheTitleFollowTheTurnAndCoverTheNewVisibleArea) {
    game().frames(150);
    SplashScene* title = game().screen<SplashScene>();
    ASSERT_NE(title, nullptr);
    for (const char* opener : {SplashScene::kSettingsButtonName, SplashScene::kShoppingButtonName}) {
        SCOPED_TRACE(opener);
        game().tap(title->getChildByName(opener));
        Popup* popup = MeasuredGame::childOf<Popup>(title);
        ASSERT_NE(popup, nullptr);
        const std::vector<Placed> before = boxesOf(*title);
        turnThere();
        expectPopupFits(*popup, game().visibleArea());
        turnBack();
        expectPopupFits(*popup, game().visibleArea());
        expectSameBoxes(boxesOf(*title), before);
        popup->onCloseButtonCliked(nullptr);
        game().frames(1);
    }
}

TEST_P(TurnLayoutTest, BothListsKeepTheirScrollOffsetAndLayOutAsIfBuiltForTheNewShape) {
    struct Screen {
        const char* name;
        std::function<std::unique_ptr<engine::Scene>()> make;
        std::function<engine::ListView*()> list;
        std::function<engine::Sprite*()> header;
        // Within what both shapes can show: eight items of 25 points leave a portrait view of
        // 196 points 4 to scroll.
        float offset;
    };
    // Categories with finished grids (counts), a starred one, and its finished grids starred.
    engine::MemorySettingsStore& store = game().settings();
    for (const int category : {3, 4, 21}) {
        for (const int g : {5, 6, 7}) {
            store.setBoolForKey(SettingsKeys::levelGridComplete(category, g), true);
        }
    }
    store.setBoolForKey(SettingsKeys::levelUnlocked(2), true);
    for (const int g : {6, 9, 12}) {
        store.setBoolForKey(SettingsKeys::gridComplete(g), true);
    }
    const Screen screens[] = {
        {"categories", [] { return HomeSceneNew::createScene(); },
         [this] { return game().screen<HomeSceneNew>()->getListView(); },
         [this] { return game().screen<HomeSceneNew>()->getBgTopSprite(); }, 230.0f},
        {"grid sizes", [] { return LevelSelector::createScene(); },
         [this] { return game().screen<LevelSelector>()->getListView(); },
         [this] { return game().screen<LevelSelector>()->getBgTopSprite(); }, 3.0f},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Turned while the list slides in: it ends at rest in the middle of the new area.
        game().show(screen.make());
        game().frames(5);
        turnThere();
        game().frames(30);
        expectListScreenFits(*screen.header(), *screen.list(), game().visibleArea());
        const std::vector<Placed> turned = boxesOf(*screen.list()->getParent());
        game().show(screen.make());
        game().frames(30);
        expectSameBoxes(boxesOf(*screen.list()->getParent()), turned);

        // Scrolled, turned back and forth: the same items stay at the top.
        screen.list()->jumpToScrollOffset(screen.offset);
        const std::vector<Placed> before = boxesOf(*screen.list()->getParent());
        turnBack();
        EXPECT_FLOAT_EQ(screen.list()->getScrollOffset(), screen.offset);
        expectListScreenFits(*screen.header(), *screen.list(), game().visibleArea());
        turnThere();
        EXPECT_FLOAT_EQ(screen.list()->getScrollOffset(), screen.offset);
        expectSameBoxes(boxesOf(*screen.list()->getParent()), before);
    }
}

TEST_P(TurnLayoutTest, TheGameScreenKeepsItsFoundWordsClockAndHintAndMatchesOneBuiltThere) {
    GameSceneNew* screen = startTwelve(100);
    ASSERT_NE(screen, nullptr);
    game().frames(61);
    const WordSpan found = firstRemaining(*screen);
    findFirstWord(*screen);
    ASSERT_EQ(screen->getPuzzle().foundWords().size(), 1u);
    // A hint on the next word, shown 0.1 s after the tap.
    const GameScreenNodes nodes(*screen);
    game().tap(nodes.hintButton());
    game().frames(6);
    ASSERT_NE(nodes.hintTile(), nullptr);
    const WordSpan hinted = firstRemaining(*screen);
    const std::string clock = nodes.timer()->getString();
    const std::string words = nodes.wordList()->getString();
    // The controls were placed for the list as it was at the start; any layout now centres them
    // on the list as it is, the one found word shorter.
    screen->layout();
    const std::vector<Placed> before = boxesOf(*screen);

    for (const bool there : {true, false}) {
        SCOPED_TRACE(there ? "turned" : "turned back");
        there ? turnThere() : turnBack();
        expectGameScreenFits(*screen, game().visibleArea());
        EXPECT_EQ(screen->getPuzzle().foundWords().size(), 1u);
        EXPECT_EQ(nodes.wordList()->getString(), words);
        EXPECT_EQ(nodes.timer()->getString(), clock);
        ASSERT_EQ(nodes.bands().size(), 1u);
        expectBandOver(*nodes.bands().front(), *screen, found);
        // The hint tile covers exactly the first cell of the hinted word.
        ASSERT_NE(nodes.hintTile(), nullptr);
        const engine::Rect tile = nodes.hintTile()->getWorldBoundingBox();
        const engine::Vec2 cell = centreOf(*screen, hinted, 0);
        EXPECT_NEAR(tile.getMidX(), cell.x, kSlack);
        EXPECT_NEAR(tile.getMidY(), cell.y, kSlack);
        EXPECT_NEAR(tile.size.width, screen->getCellSize(), kSlack);
    }
    expectSameBoxes(boxesOf(*screen), before);

    // Turned, the clock goes on counting from where it was.
    turnThere();
    const float seconds = screen->getPuzzle().countdown().timerSeconds();
    game().frames(60);
    EXPECT_NE(nodes.timer()->getString(), clock);
    EXPECT_FLOAT_EQ(screen->getPuzzle().countdown().timerSeconds(), seconds - 1.0f);

    // A fresh puzzle turned there is laid out as one started there.
    screen = startTwelve(100);
    turnBack();
    turnThere();
    const std::vector<Placed> turned = boxesOf(*screen);
    screen = startTwelve(100);
    expectSameBoxes(boxesOf(*screen), turned);
}

TEST_P(TurnLayoutTest, ADragUnderWayGoesOnOnTheNewGridAndFindsItsWord) {
    GameSceneNew* screen = startTwelve(100);
    ASSERT_NE(screen, nullptr);
    const WordSpan span = firstRemaining(*screen);
    const std::string word = screen->getPuzzle().remainingWords().front().word;
    touch(engine::TouchPhase::Began, centreOf(*screen, span, 0));
    touch(engine::TouchPhase::Moved, centreOf(*screen, span, 1));
    turnThere();
    expectGameScreenFits(*screen, game().visibleArea());
    const GameScreenNodes nodes(*screen);
    ASSERT_EQ(nodes.bands().size(), 1u);
    // The band of the first two letters lies over them on the new grid.
    WordSpan firstTwo = span;
    firstTwo.length = 2;
    expectBandOver(*nodes.bands().front(), *screen, firstTwo);
    // The finger goes on to the last letter where the new layout shows it.
    for (int letter = 2; letter < span.length; ++letter) {
        touch(engine::TouchPhase::Moved, centreOf(*screen, span, letter));
    }
    touch(engine::TouchPhase::Ended, centreOf(*screen, span, span.length - 1));
    ASSERT_EQ(screen->getPuzzle().foundWords().size(), 1u);
    EXPECT_EQ(screen->getPuzzle().foundWords().front().word, word);
    expectBandOver(*nodes.bands().front(), *screen, span);
}

TEST_P(TurnLayoutTest, TheShopOpenOverThePuzzleFollowsTheTurnAndTheClockStaysHeld) {
    GameSceneNew* screen = startTwelve(0);
    ASSERT_NE(screen, nullptr);
    game().frames(61);
    const GameScreenNodes nodes(*screen);
    game().tap(nodes.hintButton());
    auto* shop = MeasuredGame::childOf<ShoppingPopup>(screen);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(screen->getPuzzle().countdown().timerPaused());
    turnThere();
    expectPopupFits(*shop, game().visibleArea());
    expectGameScreenFits(*screen, game().visibleArea());
    EXPECT_TRUE(screen->getPuzzle().countdown().timerPaused());
    const float seconds = screen->getPuzzle().countdown().timerSeconds();
    game().frames(120);
    EXPECT_FLOAT_EQ(screen->getPuzzle().countdown().timerSeconds(), seconds);
    shop->onCloseButtonCliked(nullptr);
    game().frames(61);
    EXPECT_FALSE(screen->getPuzzle().countdown().timerPaused());
    EXPECT_FLOAT_EQ(screen->getPuzzle().countdown().timerSeconds(), seconds - 1.0f);
}

TEST_P(TurnLayoutTest, TheResultScreenTurnedDuringItsPulsesKeepsItsTextsOnTheirPlates) {
    // The last grid of CELEBRITIES: the long lower text. The screen moves the stored choice on,
    // so it is stored again for each screen.
    const auto finishTwelveOfCelebrities = [this] {
        game().settings().setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 3);
        game().settings().setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-12");
        game().settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), 13);
        game().show(ResultScreen::createScene());
    };
    finishTwelveOfCelebrities();
    const ResultScreen* result = game().screen<ResultScreen>();
    ASSERT_NE(result, nullptr);
    // Turned during the upper text's growth, back during the trophy's, there again during the
    // lower text's, up to the scene change at 3.9 s.
    for (int frame = 0; frame < 232; ++frame) {
        if (frame == 30 || frame == 160) {
            turnThere();
        } else if (frame == 90) {
            turnBack();
        }
        SCOPED_TRACE("frame " + std::to_string(frame));
        expectResultFits(*result, game().visibleArea());
        if (::testing::Test::HasFailure()) {
            return;
        }
        game().frames(1);
    }
    // Every pulse ended where it began: the texts are at the scale the layout gives them.
    const std::vector<Placed> turned = boxesOf(*result);
    finishTwelveOfCelebrities();
    game().frames(232);
    expectSameBoxes(boxesOf(*game().screen<ResultScreen>()), turned);
}

TEST_P(TurnLayoutTest, TheAdCardTheBannerTheVideoAndTheAlertFollowTheTurn) {
    engine::Node* overlay = game().director().getOverlayRoot();
    const auto* card = overlay->addChild(plugins::AdHouseCard::create("launch", nullptr));
    const auto* banner = overlay->addChild(plugins::AdBanner::create());
    const auto* video = overlay->addChild(plugins::RewardedVideoCard::create(5, nullptr));
    auto alert = GameAlert::create();
    alert->setText("Video Ads Not Available Right now!!!\n Please try again later");
    const GameAlert* shown = GameAlert::show(std::move(alert), 2.0f);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(video, nullptr);
    ASSERT_NE(shown, nullptr);
    game().frames(1);
    for (const bool there : {true, false}) {
        SCOPED_TRACE(there ? "turned" : "turned back");
        there ? turnThere() : turnBack();
        const engine::Rect visible = game().visibleArea();
        expectAdCardFits(*card, visible);
        expectBannerFits(*banner, visible);
        expectVideoCardFits(*video, visible);
        // The alert's band across the middle of the visible area, its text inside it.
        const engine::Rect band = shown->getWorldBoundingBox();
        EXPECT_NEAR(band.getMinX(), visible.getMinX(), kSlack);
        EXPECT_NEAR(band.size.width, visible.size.width, kSlack);
        EXPECT_NEAR(band.getMidY(), visible.getMidY(), kSlack);
        for (const auto& child : shown->getChildren()) {
            EXPECT_TRUE(inside(child->getWorldBoundingBox(), band)) << describe(child->getWorldBoundingBox());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, TurnLayoutTest,
                         ::testing::Values(Turn{{1080, 2400}, {2400, 1080}}, Turn{{2400, 1080}, {1080, 2400}},
                                           Turn{{1536, 2048}, {2048, 1536}}, Turn{{2048, 1536}, {1536, 2048}}),
                         [](const ::testing::TestParamInfo<Turn>& param) {
                             const Turn& turn = param.param;
                             return std::to_string(turn.from.width) + "x" + std::to_string(turn.from.height) + "To" +
                                    std::to_string(turn.to.width) + "x" + std::to_string(turn.to.height);
                         });

} // namespace
