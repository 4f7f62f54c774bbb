// Relaxed play, tap to select and keyboard play on the game screen, what it says to a screen
// reader, and its accessibility tree.
#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "PlayOptions.hpp"
#include "SettingsKeys.hpp"
#include "Theme.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/AccessTree.hpp"
#include "engine/platform/Accessibility.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Option = PlayOptions::Option;

// On a 10 x 10 formula grid: a row word from the bottom-left corner and a rising diagonal.
const WordObject kRowWord{GameTestFixture::formulaWord(0, 0, 1, 0, 4), {0.0f, 0.0f}, "right"};
const WordObject kDiagonalWord{GameTestFixture::formulaWord(2, 2, 1, 1, 3), {2.0f, 2.0f}, "right_up"};
const std::string kRecordTime = SettingsKeys::savedTime(1, "Grid-10");
const std::string kRecordElapsed = SettingsKeys::savedElapsed(1, "Grid-10");

class GameSceneNewWaysToPlayTest : public GameTestFixture {
protected:
    GameSceneNewWaysToPlayTest() : GameTestFixture(VT_RESOURCES_DIR) {
        settings().setIntegerForKey(std::string(SettingsKeys::kTotalCoins), 100);
    }

    GameSceneNew* start(std::initializer_list<Option> options, int secondsLeft = 120) {
        for (const Option option : options) {
            PlayOptions::store(settings(), option, true);
        }
        saveRecord(1, "Grid-10", formulaGrid(10), {kRowWord, kDiagonalWord}, {}, secondsLeft);
        return startGame();
    }

    void tapCell(GameSceneNew* game, int x, int y) { tapNode(GameScreenNodes(*game).letter(x, y)); }

    void key(engine::KeyCode code) {
        director().getEventDispatcher().dispatchKey(code, true);
        director().getEventDispatcher().dispatchKey(code, false);
        runFrames(1);
    }

    void keys(engine::KeyCode code, int times) {
        for (int i = 0; i < times; ++i) {
            key(code);
        }
    }

    [[nodiscard]] std::vector<std::string> said() { return director().getAccessibility().takeAnnouncements(); }

    [[nodiscard]] static bool saidOne(const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text) == 1;
    }

    [[nodiscard]] engine::AccessTree tree() { return director().getAccessibility().collect(); }

    // The grid's cell entries of the tree, and the one of cell (x, y) (rows counted from the top).
    [[nodiscard]] static const engine::AccessEntry* cellEntry(const engine::AccessTree& tree, int x, int y) {
        for (const engine::AccessEntry& entry : tree.entries) {
            if (entry.role == engine::AccessRole::GridCell && entry.column == x && entry.row == 9 - y) {
                return &entry;
            }
        }
        return nullptr;
    }

    [[nodiscard]] int balance() { return settings().getIntegerForKey(std::string(SettingsKeys::kTotalCoins), -1); }
};

TEST_F(GameSceneNewWaysToPlayTest, RelaxedPlayTwoMinutesPassAndAWordIsStillFound) {
    GameSceneNew* game = start({Option::Relaxed}, 120);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(GameScreenNodes(*game).timer()->getString(), "00 : 00");
    runSeconds(125.0f);
    // The clock counts up, and nothing has run out.
    EXPECT_EQ(GameScreenNodes(*game).timer()->getString(), "02 : 05");
    EXPECT_FALSE(game->getPuzzle().countdown().timerUp());
    const std::vector<std::string> lines = said();
    EXPECT_TRUE(saidOne(lines, "1 minute played"));
    EXPECT_TRUE(saidOne(lines, "2 minutes played"));

    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 1u);
    // A hint is bought as at any time.
    tapNode(GameScreenNodes(*game).hintButton());
    runFrames(10);
    EXPECT_EQ(balance(), 90);
    EXPECT_NE(GameScreenNodes(*game).hintTile(), nullptr);

    // Stored with the record: the seconds played; the countdown's time left as it came.
    EXPECT_GE(settings().getIntegerForKey(kRecordElapsed, -1), 125);
    EXPECT_EQ(settings().getIntegerForKey(kRecordTime, -1), 120);

    // Back on the puzzle the clock goes on from there.
    pressBack();
    runFrames(1);
    settings().setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), 120);
    GameSceneNew* again = startGame();
    ASSERT_NE(again, nullptr);
    runSeconds(1.0f);
    EXPECT_EQ(GameScreenNodes(*again).timer()->getString(), "02 : 06");
    EXPECT_EQ(again->getPuzzle().remainingWords().size(), 1u);
}

TEST_F(GameSceneNewWaysToPlayTest, WithoutRelaxedPlayTheCountdownStillRunsOut) {
    GameSceneNew* game = start({}, 120);
    runSeconds(125.0f);
    EXPECT_TRUE(game->getPuzzle().countdown().timerUp());
    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_TRUE(game->getPuzzle().foundWords().empty());
    EXPECT_EQ(settings().getIntegerForKey(kRecordElapsed, -1), -1) << "no relaxed clock is stored";
}

TEST_F(GameSceneNewWaysToPlayTest, TapToSelectFindsAWordWithoutADrag) {
    struct Tap {
        int x;
        int y;
    };
    struct Case {
        const char* name;
        std::vector<Tap> taps;
        std::size_t found;
        // The marked cell afterwards, if any.
        bool marked;
        Tap mark;
    };
    const Case cases[] = {
        {"first then last", {{0, 0}, {3, 0}}, 1, false, {}},
        {"the diagonal", {{2, 2}, {4, 4}}, 1, false, {}},
        {"the marked letter again unmarks it", {{0, 0}, {0, 0}, {3, 0}}, 0, true, {3, 0}},
        {"a letter on no line moves the mark", {{0, 0}, {1, 3}, {3, 0}}, 0, true, {3, 0}},
        {"the mark moved, then a line", {{5, 7}, {0, 0}, {3, 0}}, 1, false, {}},
        {"last then first spells it backwards", {{3, 0}, {0, 0}}, 0, false, {}},
        {"a line that is no word", {{0, 1}, {4, 1}}, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings().clear();
        GameSceneNew* game = start({Option::TapSelect});
        ASSERT_NE(game, nullptr);
        for (const Tap tap : c.taps) {
            tapCell(game, tap.x, tap.y);
        }
        EXPECT_EQ(game->getPuzzle().foundWords().size(), c.found);
        const engine::AccessTree now = tree();
        const auto marked = std::count_if(now.entries.begin(), now.entries.end(),
                                          [](const engine::AccessEntry& entry) { return entry.selected; });
        EXPECT_EQ(marked, c.marked ? 1 : 0);
        if (c.marked) {
            ASSERT_NE(cellEntry(now, c.mark.x, c.mark.y), nullptr);
            EXPECT_TRUE(cellEntry(now, c.mark.x, c.mark.y)->selected);
        }
        if (c.found == 1) {
            // The found word keeps a band, as a drag's does.
            ASSERT_FALSE(GameScreenNodes(*game).bands().empty());
            EXPECT_FALSE(GameScreenNodes(*game).bands().back()->getPolygons().empty());
        }
    }
}

TEST_F(GameSceneNewWaysToPlayTest, WithTapToSelectOffATapIsAOneLetterMissAndDragsWorkEitherWay) {
    GameSceneNew* game = start({});
    tapCell(game, 0, 0);
    tapCell(game, 3, 0);
    EXPECT_TRUE(game->getPuzzle().foundWords().empty());
    const engine::AccessTree now = tree();
    EXPECT_TRUE(std::none_of(now.entries.begin(), now.entries.end(),
                             [](const engine::AccessEntry& entry) { return entry.selected; }));

    settings().clear();
    GameSceneNew* tapping = start({Option::TapSelect});
    dragCells(tapping, {{2, 2}, {3, 3}, {4, 4}});
    EXPECT_EQ(tapping->getPuzzle().foundWords().size(), 1u);
}

TEST_F(GameSceneNewWaysToPlayTest, KeyboardPlayMarksWithEnterAndSpaceFromTheBottomLeftCell) {
    GameSceneNew* game = start({});
    ASSERT_NE(game, nullptr);
    // The cursor starts at (0, 0) and stays on the grid.
    key(engine::KeyCode::Left);
    key(engine::KeyCode::Down);
    key(engine::KeyCode::Enter);
    keys(engine::KeyCode::Right, 3);
    key(engine::KeyCode::Space);
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 1u);
    EXPECT_EQ(game->getPuzzle().foundWords()[0].word, kRowWord.word);
    // From (3, 0) to the diagonal word's first letter (2, 2), then up it to (4, 4).
    key(engine::KeyCode::Left);
    keys(engine::KeyCode::Up, 2);
    key(engine::KeyCode::Enter);
    keys(engine::KeyCode::Right, 2);
    keys(engine::KeyCode::Up, 2);
    key(engine::KeyCode::Enter);
    // The second find finishes the puzzle, whose screen then gives way to the result.
    EXPECT_TRUE(settings().getBoolForKey("Level-1-Grid-10-is-complete", false));
}

TEST_F(GameSceneNewWaysToPlayTest, TheArrowsPutTheFocusOnTheGridAndTabAndEnterReachTheButtons) {
    GameSceneNew* game = start({});
    key(engine::KeyCode::Right);
    engine::AccessTree now = tree();
    const engine::AccessEntry* focused = now.find(director().getAccessibility().getFocusId());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->role, engine::AccessRole::Grid);
    // Tab goes from the grid on to the buttons above it (rows from the top, so round to them).
    std::string name;
    for (int i = 0; i < 4 && name.rfind("Hint", 0) != 0; ++i) {
        key(engine::KeyCode::Tab);
        now = tree();
        name = now.find(director().getAccessibility().getFocusId())->name;
    }
    ASSERT_EQ(name, "Hint, 10 coins");
    key(engine::KeyCode::Enter);
    runFrames(10);
    EXPECT_EQ(balance(), 90);
    EXPECT_NE(GameScreenNodes(*game).hintTile(), nullptr);
    // Enter pressed the button; it marked no letter.
    now = tree();
    EXPECT_TRUE(std::none_of(now.entries.begin(), now.entries.end(),
                             [](const engine::AccessEntry& entry) { return entry.selected; }));
}

TEST_F(GameSceneNewWaysToPlayTest, WhatIsSaidAsPlayGoesOn) {
    GameSceneNew* game = start({}, 75);
    std::vector<std::string> lines = said();
    tapNode(GameScreenNodes(*game).hintButton());
    runFrames(10);
    lines = said();
    // The row word's first letter: cell (0, 0) is the bottom row, row 10 from the top.
    EXPECT_TRUE(saidOne(lines, "Hint: " + kRowWord.word + ", letter 1, row 10, column 1"));
    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_TRUE(saidOne(said(), "Found " + kRowWord.word + ", 1 left"));
    runSeconds(15.0f); // 01 : 15 to 01 : 00
    EXPECT_TRUE(saidOne(said(), "1 minute left"));
    runSeconds(50.0f); // to 00 : 10
    EXPECT_TRUE(saidOne(said(), "10 seconds left"));
    runSeconds(11.0f);
    lines = said();
    EXPECT_TRUE(saidOne(lines, "Time's up!")) << "the alert's text";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "0 minutes left"), 0);
}

TEST_F(GameSceneNewWaysToPlayTest, TheTreeHasTheGridsCellsButtonsAndTextsAndACellPressesAsATap) {
    GameSceneNew* game = start({});
    ASSERT_NE(game, nullptr);
    const engine::AccessTree now = tree();
    const auto cells = std::count_if(now.entries.begin(), now.entries.end(), [](const engine::AccessEntry& entry) {
        return entry.role == engine::AccessRole::GridCell;
    });
    EXPECT_EQ(cells, 100);
    const engine::AccessEntry* corner = cellEntry(now, 0, 0);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->name, formulaLetter(0, 0));
    EXPECT_EQ(now.entries[static_cast<std::size_t>(corner->parent)].role, engine::AccessRole::Grid);
    std::vector<std::string> names;
    for (const engine::AccessEntry& entry : now.entries) {
        if (entry.role != engine::AccessRole::GridCell) {
            names.push_back(entry.name);
        }
    }
    for (const std::string& expected :
         {std::string("Puzzle, Animals, 10 by 10"), std::string("Hint, 10 coins"), std::string("Restart, 50 coins"),
          std::string("100 coins"), "Words to find: " + kRowWord.word + ", " + kDiagonalWord.word,
          std::string("Letters, 10 by 10")}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), expected), 1) << expected;
    }

    // A screen reader's press on two cells is two taps.
    engine::Accessibility& access = director().getAccessibility();
    ASSERT_TRUE(access.activate(cellEntry(tree(), 2, 2)->id));
    EXPECT_TRUE(cellEntry(tree(), 2, 2)->selected);
    EXPECT_EQ(cellEntry(tree(), 2, 2)->name, formulaLetter(2, 2) + ", marked");
    ASSERT_TRUE(access.activate(cellEntry(tree(), 4, 4)->id));
    EXPECT_EQ(game->getPuzzle().foundWords().size(), 1u);
    EXPECT_EQ(cellEntry(tree(), 3, 3)->name, formulaLetter(3, 3) + ", found");
}

TEST_F(GameSceneNewWaysToPlayTest, HighContrastFoundBandsTakeTheirOwnColoursAndASolidOutline) {
    PlayOptions::store(settings(), Option::HighContrast, true);
    // A third word keeps the puzzle on after two are found.
    const WordObject third{formulaWord(0, 6, 1, 0, 3), {0.0f, 6.0f}, "right"};
    saveRecord(1, "Grid-10", formulaGrid(10), {kRowWord, kDiagonalWord, third}, {});
    GameSceneNew* game = startGame();
    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    dragCells(game, {{2, 2}, {3, 3}, {4, 4}});
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 2u);
    const std::vector<engine::DrawNode*> bands = GameScreenNodes(*game).bands();
    ASSERT_EQ(bands.size(), 2u);
    const Theme theme(PlayOptions::current());
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(bands[i]->getPolygons().size(), 1u);
        EXPECT_EQ(bands[i]->getPolygons()[0].fill, theme.foundFill(i));
        ASSERT_FALSE(bands[i]->getLines().empty());
        EXPECT_EQ(bands[i]->getLines().front().color, (engine::Color4F{0.0f, 0.0f, 0.0f, 1.0f}));
    }
    EXPECT_NE(bands[0]->getPolygons()[0].fill, bands[1]->getPolygons()[0].fill);
}

TEST_F(GameSceneNewWaysToPlayTest, AfterATurnBandsKeepTheirThemeAndTheCellsAndCursorFollowTheLetters) {
    PlayOptions::store(settings(), Option::HighContrast, true);
    GameSceneNew* game = start({});
    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 1u);
    key(engine::KeyCode::Right); // the cursor shows, on (1, 0)
    const Theme theme(PlayOptions::current());
    for (const engine::Size frame : {engine::Size{960.0f, 540.0f}, engine::Size{540.0f, 960.0f}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        setFrameSize(frame);
        runFrames(1);
        const std::vector<engine::DrawNode*> bands = GameScreenNodes(*game).bands();
        ASSERT_EQ(bands.size(), 1u);
        ASSERT_EQ(bands[0]->getPolygons().size(), 1u);
        EXPECT_EQ(bands[0]->getPolygons()[0].fill, theme.foundFill(0));
        const engine::AccessTree now = tree();
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{9, 9}, std::pair{4, 7}}) {
            const engine::AccessEntry* cell = cellEntry(now, x, y);
            ASSERT_NE(cell, nullptr);
            const engine::Rect letter = GameScreenNodes(*game).letter(x, y)->getWorldBoundingBox();
            EXPECT_TRUE(cell->points.containsPoint({letter.getMidX(), letter.getMidY()}))
                << "cell " << x << ", " << y << " is not over its letter";
        }
        // The cursor's square lies round (1, 0)'s letter.
        const engine::Node* pointer = game->getChildByName("pointer");
        ASSERT_NE(pointer, nullptr);
        const engine::Rect letter = GameScreenNodes(*game).letter(1, 0)->getWorldBoundingBox();
        bool round = false;
        for (const auto& child : pointer->getChildren()) {
            const auto* node = dynamic_cast<const engine::DrawNode*>(child.get());
            for (const auto& polygon : node != nullptr ? node->getPolygons() : decltype(node->getPolygons()){}) {
                float left = polygon.points.front().x;
                float right = left;
                for (const engine::Vec2 point : polygon.points) {
                    left = std::min(left, point.x);
                    right = std::max(right, point.x);
                }
                round = round || (left < letter.getMidX() && letter.getMidX() < right);
            }
        }
        EXPECT_TRUE(round) << "the cursor stayed where the letter was";
    }
}

} // namespace
