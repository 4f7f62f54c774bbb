#include "AppDelegate.hpp"
#include "GameAlert.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "PuzzleRecord.hpp"
#include "RecordingSettingsStore.hpp"
#include "SettingsKeys.hpp"
#include "ShoppingPopup.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kCoins(SettingsKeys::kTotalCoins);
const std::string kMaxTime(SettingsKeys::kCurrentLevelMaxTime);

// A 4-letter word going down from (2, 6) on a 10 x 10 formula grid, and a second word.
const WordObject kDownWord{GameTestFixture::formulaWord(2, 6, 0, -1, 4), {2.0f, 6.0f}, "down"};
const WordObject kRowWord{GameTestFixture::formulaWord(0, 0, 1, 0, 4), {0.0f, 0.0f}, "right"};

class GameSceneNewHintsTest : public GameTestFixture {
protected:
    GameSceneNewHintsTest() : GameTestFixture(VT_RESOURCES_DIR) {}

    GameSceneNew* startWithCoins(int coins, int secondsLeft = 120) {
        settings().setIntegerForKey(kCoins, coins);
        saveRecord(1, "Grid-10", formulaGrid(10), {kDownWord, kRowWord}, {}, secondsLeft);
        return startGame();
    }

    int balance() { return settings().getIntegerForKey(kCoins, -1); }

    ShoppingPopup* shopOf(const GameSceneNew* game) const { return findChild<ShoppingPopup>(game); }

    void closeShop(const GameSceneNew* game) {
        ShoppingPopup* shop = shopOf(game);
        ASSERT_NE(shop, nullptr);
        tapNode(closeButtonOf(shop));
        runFrames(1);
    }

    std::string timerText(const GameSceneNew* game) const { return GameScreenNodes(*game).timer()->getString(); }

    // The texts of the labels and text widgets under a node, depth first.
    static std::vector<std::string> textsUnder(const engine::Node* node) {
        std::vector<std::string> texts;
        for (const auto& child : node->getChildren()) {
            const std::string text = child->getDumpText();
            if (!text.empty()) {
                texts.push_back(text);
            }
            const std::vector<std::string> deeper = textsUnder(child.get());
            texts.insert(texts.end(), deeper.begin(), deeper.end());
        }
        return texts;
    }
};

} // namespace

TEST_F(GameSceneNewHintsTest, PaidHintsWalkAlongTheFirstWordAndWrapAround) {
    GameSceneNew* game = startWithCoins(100);
    const GameScreenNodes nodes(*game);
    const int expectedRows[] = {6, 5, 4, 3, 6};
    int coins = 100;
    for (const int row : expectedRows) {
        SCOPED_TRACE(row);
        tapNode(nodes.hintButton());
        coins -= 10;
        EXPECT_EQ(balance(), coins);
        EXPECT_EQ(nodes.coins()->getString(), std::to_string(coins));
        runSeconds(0.1f);
        const engine::Sprite* tile = nodes.hintTile();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getFileName(), "word_tile_1.png");
        const engine::Rect box = tile->getWorldBoundingBox();
        EXPECT_NEAR(box.getMidX(), game->cellCentre(2, row).x, 1e-3f);
        EXPECT_NEAR(box.getMidY(), game->cellCentre(2, row).y, 1e-3f);
        EXPECT_NEAR(box.size.width, 18.0f, 1e-3f);
        EXPECT_NEAR(box.size.height, 18.0f, 1e-3f);
        // Half see-through and above the letter, so the letter reads through it.
        EXPECT_EQ(tile->getOpacity(), 140);
        EXPECT_EQ(tile->getParent(), game);
        EXPECT_EQ(game->getChildren().back().get(), tile);
    }
    EXPECT_EQ(game->getPuzzle().hintWordObjectIndex(), 1);
}

TEST_F(GameSceneNewHintsTest, FindingAWordRestartsTheHintsOnTheNextWord) {
    GameSceneNew* game = startWithCoins(100);
    const GameScreenNodes nodes(*game);
    tapNode(nodes.hintButton());
    runSeconds(0.1f);
    EXPECT_EQ(game->getPuzzle().hintWordObjectIndex(), 1);
    dragCells(game, {{2, 6}, {2, 5}, {2, 4}, {2, 3}});
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 1u);
    EXPECT_EQ(*game->getPuzzle().hintWordObject(), kRowWord);
    EXPECT_EQ(game->getPuzzle().hintWordObjectIndex(), 0);
    runSeconds(1.0f);
    tapNode(nodes.hintButton());
    runSeconds(0.1f);
    ASSERT_NE(nodes.hintTile(), nullptr);
    EXPECT_NEAR(nodes.hintTile()->getWorldBoundingBox().getMidX(), game->cellCentre(0, 0).x, 1e-3f);
}

TEST_F(GameSceneNewHintsTest, TheHintTileGoesAtTheNextTickOfTheFlashCycle) {
    GameSceneNew* game = startWithCoins(100);
    const GameScreenNodes nodes(*game);
    tapNode(nodes.hintButton());
    runSeconds(0.1f);
    ASSERT_NE(nodes.hintTile(), nullptr);
    runSeconds(0.7f);
    EXPECT_NE(nodes.hintTile(), nullptr);
    runSeconds(0.1f);
    EXPECT_EQ(nodes.hintTile(), nullptr);
}

TEST_F(GameSceneNewHintsTest, ButtonsSpendCoinsOnlyWhenTheBalanceCoversTheCost) {
    struct Case {
        const char* name;
        bool restart;
        int coins;
        bool shopOpens;
        int coinsAfter;
        const char* hintImageAfter;
    };
    const Case cases[] = {
        {"hint with 10", false, 10, false, 0, "use_hints.png"},
        {"hint with 9", false, 9, true, 9, "get_more_hints.png"},
        {"restart with 49", true, 49, true, 49, "use_hints.png"},
        {"restart with 50", true, 50, false, 0, "use_hints.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Enough at entry for the hint picture, then the balance under test.
        GameSceneNew* game = startWithCoins(100);
        const GameScreenNodes nodes(*game);
        settings().setIntegerForKey(kCoins, c.coins);
        audio().clear();
        tapNode(c.restart ? nodes.restartButton() : nodes.hintButton());
        EXPECT_EQ(balance(), c.coinsAfter);
        EXPECT_EQ(shopOf(game) != nullptr, c.shopOpens);
        EXPECT_EQ(game->getPuzzle().countdown().timerPaused(), c.shopOpens);
        EXPECT_EQ(nodes.hintButton()->getFileName(), c.hintImageAfter);
        ASSERT_FALSE(audio().getPlays().empty());
        EXPECT_EQ(audio().getPlays().front().file, "hint.wav");
    }
}

TEST_F(GameSceneNewHintsTest, TheLastAffordableHintKeepsThePictureUntilTheNextTap) {
    GameSceneNew* game = startWithCoins(10);
    const GameScreenNodes nodes(*game);
    tapNode(nodes.hintButton());
    runSeconds(0.1f);
    EXPECT_NE(nodes.hintTile(), nullptr);
    EXPECT_EQ(nodes.hintButton()->getFileName(), "use_hints.png");
    EXPECT_EQ(shopOf(game), nullptr);
    tapNode(nodes.hintButton());
    EXPECT_EQ(nodes.hintButton()->getFileName(), "get_more_hints.png");
    EXPECT_NE(shopOf(game), nullptr);
    EXPECT_EQ(balance(), 0);
}

TEST_F(GameSceneNewHintsTest, APaidRestartFadesToANewPuzzleOfTheSameSizeWithAFullClock) {
    settings().setIntegerForKey(kMaxTime, 3);
    settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
    GameSceneNew* game = startWithCoins(90, 35);
    const GameScreenNodes nodes(*game);
    dragCells(game, {{2, 6}, {2, 5}, {2, 4}, {2, 3}});
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 1u);
    runSeconds(2.0f);
    tapNode(nodes.restartButton());
    EXPECT_EQ(balance(), 40);
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
    runSeconds(0.6f);
    EXPECT_FALSE(director().isInTransition());
    GameSceneNew* restarted = runningGame();
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, game);
    EXPECT_EQ(GameScreenNodes(*restarted).coins()->getString(), "40");

    // Not the saved puzzle again: a new one of the same size, nothing found, the clock full.
    EXPECT_FALSE(restarted->getPuzzle().puzzleRestored());
    EXPECT_EQ(restarted->getPuzzle().gridRow(), 11);
    EXPECT_NE(restarted->getPuzzle().letterGrid(), formulaGrid(10));
    EXPECT_TRUE(restarted->getPuzzle().foundWords().empty());
    EXPECT_FALSE(restarted->getPuzzle().remainingWords().empty());
    EXPECT_FLOAT_EQ(restarted->getPuzzle().countdown().timerMinutes(), 3.0f);
    EXPECT_FLOAT_EQ(restarted->getPuzzle().countdown().timerSeconds(), 0.0f);

    // The new puzzle is what is stored from now on, and what the category and size give again.
    EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedGrid(1, "Grid-10"), ""),
              PuzzleRecord::getGridJsonString(restarted->getPuzzle().letterGrid(), 11));
    EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedWordVector(1, "Grid-10"), ""),
              PuzzleRecord::getWordVectorJsonString(restarted->getPuzzle().remainingWords()));
    EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedFoundWordVector(1, "Grid-10"), "?"), "");
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(1, "Grid-10"), -1), 180);
    const LetterGrid newGrid = restarted->getPuzzle().letterGrid();
    GameSceneNew* again = startGame();
    EXPECT_TRUE(again->getPuzzle().puzzleRestored());
    EXPECT_EQ(again->getPuzzle().letterGrid(), newGrid);
}

TEST_F(GameSceneNewHintsTest, ARestartStoresItsCoinsAndTheNewPuzzleInOneBatchAndTheOldOneNoMore) {
    auto store = std::make_unique<RecordingSettingsStore>();
    RecordingSettingsStore* recorder = store.get();
    director().setSettingsStore(std::move(store));
    // Enough for two restarts.
    recorder->setIntegerForKey(kCoins, 100);
    recorder->setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 1);
    recorder->setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-10");
    PuzzleRecord::writePuzzleDataToSettingsStore(*recorder, 1, "Grid-10", 11, 2.0f, 0.0f, {kDownWord, kRowWord}, {},
                                                 formulaGrid(10));
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    recorder->clearWrites();

    const engine::Rect restart = nodes.restartButton()->getWorldBoundingBox();
    touch(engine::TouchPhase::Began, {restart.getMidX(), restart.getMidY()});
    ASSERT_EQ(recorder->getBatches().size(), 1u);
    const std::vector<std::string> batch = recorder->getBatches().front();
    EXPECT_EQ(batch.front(), kCoins);
    EXPECT_EQ(std::count(batch.begin(), batch.end(), SettingsKeys::savedGrid(1, "Grid-10")), 1);
    EXPECT_EQ(recorder->getWrites(), batch);
    // Going to the background before the fade starts stores nothing: the old screen is done.
    const std::string stored = recorder->getStringForKey(SettingsKeys::savedGrid(1, "Grid-10"), "");
    director().getEventDispatcher().dispatchCustomEvent(AppDelegate::kDidEnterBackgroundEvent);
    EXPECT_EQ(recorder->getWrites(), batch);
    // Nor do a second tap and the back key: one restart is paid for, and the fade goes to it.
    touch(engine::TouchPhase::Began, {restart.getMidX(), restart.getMidY()});
    pressBack();
    EXPECT_EQ(recorder->getWrites(), batch);
    EXPECT_EQ(recorder->getIntegerForKey(kCoins, -1), 50);
    // Once the new screen runs, it stores its own puzzle.
    runFrames(1);
    ASSERT_TRUE(director().isInTransition());
    director().getEventDispatcher().dispatchCustomEvent(AppDelegate::kDidEnterBackgroundEvent);
    EXPECT_EQ(recorder->getWrites().size(), batch.size() + 5);
    EXPECT_EQ(recorder->getStringForKey(SettingsKeys::savedGrid(1, "Grid-10"), ""), stored);
}

TEST_F(GameSceneNewHintsTest, TheCountdownShowsFromTheFirstFrameAndRunsOutAsItReachesZero) {
    struct Case {
        int levelTime;
        std::optional<int> maxMinutes;
        float seconds;
        const char* text;
        bool timerUp;
    };
    const Case cases[] = {
        // At entry, before the first second.
        {0, std::nullopt, 0.0f, "02 : 00", false},
        {125, 2, 0.0f, "02 : 05", false},
        {1, std::nullopt, 0.0f, "00 : 01", false},
        {0, std::nullopt, 1.0f, "01 : 59", false},
        {0, 4, 1.0f, "03 : 59", false},
        {125, 2, 1.0f, "02 : 04", false},
        {60, std::nullopt, 1.0f, "00 : 59", false},
        // Out the moment it shows 00 : 00, and it stays there.
        {1, std::nullopt, 1.0f, "00 : 00", true},
        {2, std::nullopt, 1.0f, "00 : 01", false},
        {1, std::nullopt, 5.0f, "00 : 00", true},
        // A clock stored at no minutes at all is out at its first tick.
        {0, 0, 1.0f, "00 : 00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelTime) + " after " + std::to_string(c.seconds));
        settings().clear();
        if (c.maxMinutes) {
            settings().setIntegerForKey(kMaxTime, *c.maxMinutes);
        }
        saveRecord(1, "Grid-10", formulaGrid(10), {kDownWord, kRowWord}, {}, c.levelTime);
        GameSceneNew* game = startGame();
        runSeconds(c.seconds);
        EXPECT_EQ(timerText(game), c.text);
        EXPECT_EQ(game->getPuzzle().countdown().timerUp(), c.timerUp);
    }
}

TEST_F(GameSceneNewHintsTest, AnAbsurdStoredFullClockIsShownWithoutOverflowing) {
    // The largest int as the minutes of a full clock is past the largest int once a float; the
    // sanitized suite holds the conversion to the text.
    settings().setIntegerForKey(kMaxTime, 2147483647);
    saveRecord(1, "Grid-10", formulaGrid(10), {kDownWord, kRowWord}, {}, 0);
    GameSceneNew* game = startGame();
    EXPECT_EQ(timerText(game), "2147483520 : 00");
    runSeconds(1.0f);
    EXPECT_FALSE(game->getPuzzle().countdown().timerUp());
}

TEST_F(GameSceneNewHintsTest, AtZeroTheAlertSaysTimesUpAndHintsAndDragsAreRefusedWithoutACharge) {
    // With coins for a hint, and with too few (which would open the shop).
    for (const int coins : {100, 5}) {
        SCOPED_TRACE(coins);
        GameSceneNew* game = startWithCoins(coins, 2);
        const GameScreenNodes nodes(*game);
        runSeconds(1.0f);
        EXPECT_EQ(findChild<GameAlert>(director().getRunningScene()), nullptr);
        runSeconds(1.0f);
        ASSERT_TRUE(game->getPuzzle().countdown().timerUp());
        ASSERT_EQ(timerText(game), "00 : 00");
        const GameAlert* alert = findChild<GameAlert>(director().getRunningScene());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(textsUnder(alert), (std::vector<std::string>{"Time's up!"}));

        EXPECT_FALSE(touch(engine::TouchPhase::Began, game->cellCentre(2, 6)));
        EXPECT_TRUE(nodes.bands().empty());
        const std::size_t plays = audio().getPlays().size();
        tapNode(nodes.hintButton());
        runSeconds(0.2f);
        EXPECT_EQ(balance(), coins);
        EXPECT_EQ(shopOf(game), nullptr);
        EXPECT_EQ(nodes.hintTile(), nullptr);
        ASSERT_EQ(audio().getPlays().size(), plays + 1);
        EXPECT_EQ(audio().getPlays().back().file, "wrong.wav");
        // The board stays as it was, and the alert goes after two seconds.
        EXPECT_EQ(game->getPuzzle().remainingWords().size(), 2u);
        EXPECT_EQ(runningGame(), game);
        runSeconds(2.0f);
        EXPECT_EQ(findChild<GameAlert>(director().getRunningScene()), nullptr);
        EXPECT_EQ(timerText(game), "00 : 00");
    }
}

TEST_F(GameSceneNewHintsTest, OutOfTimeARestartIsStillPaidForAndStartsWithAFullClock) {
    GameSceneNew* game = startWithCoins(100, 1);
    runSeconds(1.0f);
    ASSERT_TRUE(game->getPuzzle().countdown().timerUp());
    tapNode(GameScreenNodes(*game).restartButton());
    EXPECT_EQ(balance(), 50);
    runSeconds(0.6f);
    GameSceneNew* restarted = runningGame();
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, game);
    EXPECT_FALSE(restarted->getPuzzle().countdown().timerUp());
    EXPECT_EQ(timerText(restarted), "02 : 00");
}

TEST_F(GameSceneNewHintsTest, TheShopHoldsTheCountdownWithoutEverShowingSixtySeconds) {
    struct Case {
        int secondsLeft;
        const char* held;  // shown while the shop is open
        const char* after; // a second after it closes
    };
    // At a whole minute the clock used to turn into the lower minute with 60 seconds (00 : 60).
    const Case cases[] = {{60, "01 : 00", "00 : 59"}, {120, "02 : 00", "01 : 59"}, {61, "01 : 01", "01 : 00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        GameSceneNew* game = startWithCoins(0, c.secondsLeft);
        const GameScreenNodes nodes(*game);
        tapNode(nodes.hintButton());
        ASSERT_NE(shopOf(game), nullptr);
        EXPECT_TRUE(game->getPuzzle().countdown().timerPaused());
        for (int second = 0; second < 3; ++second) {
            runSeconds(1.0f);
            EXPECT_EQ(timerText(game), c.held);
        }

        // Coins earned while the shop was open show once it closes.
        settings().setIntegerForKey(kCoins, 20);
        closeShop(game);
        EXPECT_FALSE(game->getPuzzle().countdown().timerPaused());
        EXPECT_EQ(nodes.coins()->getString(), "20");
        runSeconds(1.0f);
        EXPECT_EQ(timerText(game), c.after);

        // A second visit adds a second subscription; the end state is the same.
        tapNode(nodes.restartButton());
        ASSERT_NE(shopOf(game), nullptr);
        EXPECT_TRUE(game->getPuzzle().countdown().timerPaused());
        closeShop(game);
        EXPECT_FALSE(game->getPuzzle().countdown().timerPaused());
        EXPECT_EQ(nodes.coins()->getString(), "20");
        EXPECT_EQ(balance(), 20);
    }
}

TEST_F(GameSceneNewHintsTest, AVideoWatchedInTheShopAddsTenCoinsShownWhenTheShopCloses) {
    GameSceneNew* game = startWithCoins(100);
    const GameScreenNodes nodes(*game);
    settings().setIntegerForKey(kCoins, 3);
    tapNode(nodes.hintButton());
    ShoppingPopup* shop = shopOf(game);
    ASSERT_NE(shop, nullptr);
    const engine::Node* offer = shop->getBackground()->getChildByName(ShoppingPopup::kWatchVideoButtonName);
    tapNode(offer);
    tapNode(offer);
    EXPECT_TRUE(videoStandIn().isShowing());
    runSeconds(5.1f);
    EXPECT_FALSE(videoStandIn().isShowing());
    EXPECT_EQ(balance(), 13);
    EXPECT_NE(findChild<GameAlert>(director().getRunningScene()), nullptr);
    EXPECT_EQ(nodes.coins()->getString(), "100");
    closeShop(game);
    EXPECT_EQ(nodes.coins()->getString(), "13");
}

TEST_F(GameSceneNewHintsTest, AHintTileThatLandsAfterTheShopOpenedStaysUnderIt) {
    GameSceneNew* game = startWithCoins(10);
    const GameScreenNodes nodes(*game);
    tapNode(nodes.hintButton());
    // The second tap, before the paid letter shows, finds no coins and opens the shop.
    tapNode(nodes.hintButton());
    ShoppingPopup* shop = shopOf(game);
    ASSERT_NE(shop, nullptr);
    runSeconds(0.1f);
    ASSERT_NE(nodes.hintTile(), nullptr);
    EXPECT_EQ(game->getChildren().back().get(), shop);
}
