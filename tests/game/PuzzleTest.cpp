#include "Puzzle.hpp"

#include "GameTestFixture.hpp"
#include "PuzzleRecord.hpp"
#include "SeededRandomSource.hpp"
#include "SettingsKeys.hpp"
#include "WordDirection.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The known 5 x 5 puzzle of the game tests, rows from the top:
//   H P X O F / E U E Y W / N E K A G / B Z J V O / C A T Q D
// with CAT (0,0) right, DOG (4,0) up, BEE (0,1) right_up, FOX (4,4) left, HEN (0,4) down,
// PEA (1,4) right_down.
class PuzzleTest : public ::testing::Test {
protected:
    // A puzzle restored from a record of the animal grid with these words.
    Puzzle animals(const std::vector<WordObject>& remaining, const std::vector<WordObject>& found = {},
                   int secondsLeft = 120) {
        PuzzleRecord::writePuzzleDataToSettingsStore(store, 1, "Grid-5", 6, 0.0f, 0.0f, remaining, found,
                                                     GameTestFixture::animalGrid());
        Puzzle puzzle(6, Countdown::fromSecondsLeft(secondsLeft, 2));
        EXPECT_TRUE(puzzle.restore(store, 1, "Grid-5"));
        return puzzle;
    }

    static WordObject word(const std::string& text) { return GameTestFixture::animalWord(text); }

    // Down on the first cell, then over the centre of each further one; the finger stays down.
    static void drag(Puzzle& puzzle, const std::vector<engine::Vec2>& cells) {
        ASSERT_TRUE(puzzle.beginSelection(cells.front()));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            static_cast<void>(puzzle.followFinger({cells[i].x + 0.5f, cells[i].y + 0.5f}));
        }
    }

    engine::MemorySettingsStore store;
};

} // namespace

TEST_F(PuzzleTest, ANewPuzzleIsEmptyUntilMade) {
    const Puzzle puzzle(6);
    EXPECT_EQ(puzzle.gridRow(), 6);
    EXPECT_EQ(puzzle.cellsPerSide(), 5);
    EXPECT_EQ(puzzle.letterGrid(), makeEmptyLetterGrid(6));
    EXPECT_TRUE(puzzle.remainingWords().empty());
    EXPECT_TRUE(puzzle.gameFinished());
    EXPECT_FALSE(puzzle.puzzleRestored());
    EXPECT_FALSE(puzzle.hintWordObject().has_value());
    EXPECT_EQ(puzzle.hintWordObjectIndex(), -1);
    EXPECT_EQ(puzzle.wordListText(), "");
}

TEST_F(PuzzleTest, AGeneratedPuzzlePlacesWordsOfTheTableAlongTheirDirections) {
    WordTable table;
    table.wordsByLength = {{3, {"CAT", "DOG", "EMU"}}, {4, {"BEAR", "DEER", "LION"}}, {5, {"TIGER", "ZEBRA"}}};
    table.minWordLength = 3;
    table.maxWordLength = 5;
    SeededRandomSource random(11);
    Puzzle puzzle(9);
    puzzle.generate(table, random);

    ASSERT_FALSE(puzzle.remainingWords().empty());
    EXPECT_EQ(puzzle.loadedWords(), puzzle.remainingWords());
    EXPECT_EQ(puzzle.hintWordObject(), puzzle.remainingWords().front());
    EXPECT_EQ(puzzle.hintWordObjectIndex(), 0);
    EXPECT_FALSE(puzzle.puzzleRestored());
    for (const WordObject& placed : puzzle.remainingWords()) {
        SCOPED_TRACE(placed.word);
        const std::optional<CellStep> step = WordDirection::stepForName(placed.direction);
        ASSERT_TRUE(step.has_value());
        std::string read;
        for (int i = 0; i < static_cast<int>(placed.word.size()); ++i) {
            read += puzzle.letterAt(static_cast<int>(placed.position.x) + i * step->dx,
                                    static_cast<int>(placed.position.y) + i * step->dy);
        }
        EXPECT_EQ(read, placed.word);
    }
    // Every cell of the puzzle has a letter; the last column and row none.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            EXPECT_EQ(puzzle.letterAt(x, y).size(), x < 8 && y < 8 ? 1u : 0u) << x << "," << y;
        }
    }

    // The same seed makes the same puzzle.
    SeededRandomSource again(11);
    Puzzle twin(9);
    twin.generate(table, again);
    EXPECT_EQ(twin.letterGrid(), puzzle.letterGrid());
    EXPECT_EQ(twin.remainingWords(), puzzle.remainingWords());
}

TEST_F(PuzzleTest, StoringAndRestoringKeepsLettersWordsAndTheTimeLeft) {
    Puzzle puzzle = animals({word("CAT"), word("DOG")}, {word("FOX")}, 95);
    EXPECT_TRUE(puzzle.puzzleRestored());
    EXPECT_EQ(puzzle.letterGrid(), GameTestFixture::animalGrid());
    EXPECT_EQ(puzzle.remainingWords(), (std::vector<WordObject>{word("CAT"), word("DOG")}));
    EXPECT_EQ(puzzle.loadedWords(), puzzle.remainingWords());
    EXPECT_EQ(puzzle.foundWords(), (std::vector<WordObject>{word("FOX")}));
    EXPECT_EQ(puzzle.hintWordObject(), word("CAT"));

    drag(puzzle, {{0, 0}, {2, 0}});
    ASSERT_TRUE(puzzle.endSelection().has_value());
    puzzle.countdown().tick();
    puzzle.store(store, 4, "Grid-5");
    EXPECT_EQ(store.getIntegerForKey(SettingsKeys::savedTime(4, "Grid-5"), -1), 94);

    Puzzle back(6);
    ASSERT_TRUE(back.restore(store, 4, "Grid-5"));
    EXPECT_EQ(back.remainingWords(), (std::vector<WordObject>{word("DOG")}));
    EXPECT_EQ(back.foundWords(), (std::vector<WordObject>{word("FOX"), word("CAT")}));
    EXPECT_EQ(back.letterGrid(), GameTestFixture::animalGrid());
}

TEST_F(PuzzleTest, ARecordOfAnotherSizeOrNoneRestoresNothing) {
    static_cast<void>(animals({word("CAT")}));
    Puzzle larger(8);
    EXPECT_FALSE(larger.restore(store, 1, "Grid-5"));
    EXPECT_FALSE(larger.puzzleRestored());
    EXPECT_EQ(larger.letterGrid(), makeEmptyLetterGrid(8));
    EXPECT_TRUE(larger.remainingWords().empty());
    Puzzle none(6);
    EXPECT_FALSE(none.restore(store, 2, "Grid-5"));
    EXPECT_FALSE(none.hintWordObject().has_value());
}

TEST_F(PuzzleTest, TheWordListSeparatesWordsByOneSpaceWithNoneBeforeTheFirst) {
    EXPECT_EQ(animals({word("CAT"), word("DOG")}).wordListText(), "CAT DOG");
    EXPECT_EQ(animals({word("FOX")}).wordListText(), "FOX");
    EXPECT_EQ(animals({}).wordListText(), "");
}

TEST_F(PuzzleTest, DragsSelectTheLettersAlongStraightLinesFromTheStart) {
    struct Case {
        const char* name;
        std::vector<engine::Vec2> cells;
        const char* text;
    };
    const Case cases[] = {
        {"one cell", {{0, 0}}, "C"},
        {"along a row", {{0, 0}, {1, 0}, {2, 0}}, "CAT"},
        {"reversed", {{2, 0}, {0, 0}}, "TAC"},
        {"up a column", {{4, 0}, {4, 2}}, "DOG"},
        {"down a column", {{0, 4}, {0, 2}}, "HEN"},
        {"a rising diagonal", {{0, 1}, {2, 3}}, "BEE"},
        {"a falling diagonal", {{1, 4}, {3, 2}}, "PEA"},
        {"back one cell shortens", {{0, 0}, {2, 0}, {1, 0}}, "CA"},
        // The letters are those under the band: off every line it takes the nearest.
        {"off every line the nearest, the diagonal", {{0, 0}, {2, 0}, {2, 1}}, "CZ"},
        {"a longer line elsewhere replaces it", {{0, 0}, {2, 0}, {2, 1}, {2, 2}}, "CZK"},
        {"a turn to a shorter line takes it", {{0, 0}, {2, 0}, {0, 1}}, "CB"},
        // Off the grid the line goes on to the grid's edge.
        {"past the right edge", {{0, 0}, {2, 0}, {7, 0}}, "CATQD"},
        {"below the bottom edge", {{0, 4}, {0, 2}, {0, -3}}, "HENBC"},
        {"off the top edge along a diagonal", {{0, 1}, {1, 2}, {6, 7}}, "BEEO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle puzzle = animals(GameTestFixture::animalWords());
        drag(puzzle, c.cells);
        EXPECT_TRUE(puzzle.touchBegan());
        EXPECT_EQ(puzzle.touchedTileStartCoordinate(), c.cells.front());
        EXPECT_EQ(puzzle.currentSelectedWord(), c.text);
    }
}

TEST_F(PuzzleTest, ADragCannotStartOnAnEmptyCellDuringADragOrOnceThePuzzleIsOver) {
    Puzzle puzzle = animals({word("CAT")});
    EXPECT_FALSE(puzzle.beginSelection({5.0f, 0.0f}));
    EXPECT_FALSE(puzzle.beginSelection({0.0f, 5.0f}));
    EXPECT_FALSE(puzzle.beginSelection({-1.0f, 0.0f}));
    EXPECT_FALSE(puzzle.touchBegan());
    ASSERT_TRUE(puzzle.beginSelection({1.0f, 1.0f}));
    EXPECT_FALSE(puzzle.beginSelection({0.0f, 0.0f}));
    EXPECT_EQ(puzzle.touchedTileStartCoordinate(), (engine::Vec2{1.0f, 1.0f}));
    puzzle.cancelSelection();

    Puzzle timedOut = animals({word("CAT")}, {}, 1);
    timedOut.countdown().tick();
    timedOut.countdown().tick();
    ASSERT_TRUE(timedOut.countdown().timerUp());
    EXPECT_FALSE(timedOut.beginSelection({0.0f, 0.0f}));

    Puzzle finished = animals({}, GameTestFixture::animalWords());
    EXPECT_TRUE(finished.gameFinished());
    EXPECT_FALSE(finished.beginSelection({0.0f, 0.0f}));
}

TEST_F(PuzzleTest, ADragThatSpellsARemainingWordFindsTheFirstOfThatText) {
    const WordObject elsewhere{"CAT", {3.0f, 3.0f}, "up"};
    const WordObject twin{"CAT", {2.0f, 2.0f}, "down"};
    Puzzle puzzle = animals({word("DOG"), elsewhere, twin});
    drag(puzzle, {{0, 0}, {2, 0}});
    const std::optional<WordObject> found = puzzle.endSelection();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, elsewhere);
    EXPECT_FALSE(puzzle.touchBegan());
    EXPECT_EQ(puzzle.foundWords(), (std::vector<WordObject>{elsewhere}));
    EXPECT_EQ(puzzle.remainingWords(), (std::vector<WordObject>{word("DOG"), twin}));
    EXPECT_EQ(puzzle.hintWordObject(), word("DOG"));
    EXPECT_EQ(puzzle.hintWordObjectIndex(), 0);
    EXPECT_EQ(puzzle.currentSelectedWord(), "CAT");
}

TEST_F(PuzzleTest, AMissClearsTheLettersAndTheLastFindLeavesNoHintWord) {
    Puzzle puzzle = animals({word("CAT")});
    drag(puzzle, {{2, 0}, {0, 0}});
    EXPECT_FALSE(puzzle.endSelection().has_value());
    EXPECT_EQ(puzzle.currentSelectedWord(), "");
    EXPECT_EQ(puzzle.remainingWords().size(), 1u);

    drag(puzzle, {{0, 0}, {2, 0}});
    ASSERT_TRUE(puzzle.endSelection().has_value());
    EXPECT_TRUE(puzzle.gameFinished());
    EXPECT_FALSE(puzzle.hintWordObject().has_value());
    EXPECT_EQ(puzzle.wordListText(), "");
}

TEST_F(PuzzleTest, TheBandFollowsTheFingerAndItsLastEndResetsWhileWordsRemain) {
    Puzzle puzzle = animals({word("CAT"), word("DOG")});
    ASSERT_TRUE(puzzle.beginSelection({2.0f, 2.0f}));
    // The finger a little right of the column, two rows up and on past the top edge: the band
    // goes up the column to the grid's top row.
    BandGeometry::DragLine line = puzzle.followFinger({2.8f, 4.5f});
    EXPECT_EQ(line.end, (engine::Vec2{2.0f, 4.0f}));
    line = puzzle.followFinger({2.9f, 9.0f});
    EXPECT_EQ(line.end, (engine::Vec2{2.0f, 4.0f}));
    EXPECT_EQ(BandGeometry::ruleForLine(line), BandGeometry::Vertical);
    EXPECT_EQ(puzzle.selectionDirection(), BandGeometry::Vertical);
    EXPECT_EQ(puzzle.prevTouchPoint(), (engine::Vec2{2.0f, 4.0f}));
    EXPECT_EQ(puzzle.currentSelectedWord(), "KEX");
    EXPECT_FALSE(puzzle.endSelection().has_value());
    EXPECT_EQ(puzzle.prevTouchPoint(), (engine::Vec2{0.0f, 0.0f}));

    // A new drag holds no line of the last one: near its start it takes none.
    ASSERT_TRUE(puzzle.beginSelection({1.0f, 1.0f}));
    const BandGeometry::DragLine still = puzzle.followFinger({1.7f, 1.6f});
    EXPECT_FALSE(still.step.has_value());
    EXPECT_EQ(still.end, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(puzzle.currentSelectedWord(), puzzle.letterAt(1, 1));
    static_cast<void>(puzzle.followFinger({1.5f, 3.5f}));
    puzzle.cancelSelection();
    EXPECT_FALSE(puzzle.touchBegan());
    EXPECT_EQ(puzzle.currentSelectedWord(), "");
    EXPECT_EQ(puzzle.prevTouchPoint(), (engine::Vec2{0.0f, 0.0f}));
}

TEST_F(PuzzleTest, HintsWalkAlongTheFirstWordAndWrapAround) {
    // HEN runs down from (0, 4).
    Puzzle puzzle = animals({word("HEN"), word("CAT")});
    std::vector<engine::Vec2> shown;
    for (int i = 0; i < 4; ++i) {
        const std::optional<Puzzle::HintLetter> letter = puzzle.nextHintLetter();
        ASSERT_TRUE(letter.has_value());
        shown.push_back({static_cast<float>(letter->span.x + letter->index * letter->span.step.dx),
                         static_cast<float>(letter->span.y + letter->index * letter->span.step.dy)});
    }
    EXPECT_EQ(shown, (std::vector<engine::Vec2>{{0, 4}, {0, 3}, {0, 2}, {0, 4}}));
    EXPECT_EQ(puzzle.hintWordObjectIndex(), 1);

    // A hint word off the grid (a record edited outside the game) shows nothing.
    Puzzle off = animals({WordObject{"DOG", {2147483647.0f, 0.0f}, "up"}, word("CAT")});
    EXPECT_FALSE(off.nextHintLetter().has_value());
    EXPECT_EQ(off.hintWordObjectIndex(), 0);
    // Nor does a puzzle with nothing left to find.
    Puzzle done = animals({}, {word("CAT")});
    EXPECT_FALSE(done.nextHintLetter().has_value());
}

TEST_F(PuzzleTest, AFoundWordIsTheOneWhoseBandCoversTheCellTheLastFoundWhereTwoCross) {
    // BEE and PEA cross on (2, 3); CAT lies along the bottom; DOG is still to find.
    const Puzzle puzzle = animals({word("DOG")}, {word("CAT"), word("BEE"), word("PEA")});
    struct Case {
        engine::Vec2 cell;
        const char* found;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, "CAT"}, {{2.0f, 0.0f}, "CAT"}, {{0.0f, 1.0f}, "BEE"}, {{1.0f, 4.0f}, "PEA"},
        {{2.0f, 3.0f}, "PEA"}, {{3.0f, 2.0f}, "PEA"}, {{4.0f, 0.0f}, ""},    {{4.0f, 1.0f}, ""},
        {{3.0f, 0.0f}, ""},    {{1.0f, 1.0f}, ""},    {{-1.0f, 0.0f}, ""},   {{5.0f, 5.0f}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell (" << c.cell.x << ", " << c.cell.y << ")");
        const std::optional<WordObject> found = puzzle.foundWordAt(c.cell);
        EXPECT_EQ(found ? found->word : "", c.found);
    }
}

TEST_F(PuzzleTest, AFoundWordOffTheGridCoversNoCell) {
    // A record edited outside the game: its found word runs off the puzzle.
    const Puzzle puzzle = animals({word("DOG")}, {{"CAT", {3.0f, 0.0f}, "right"}});
    ASSERT_EQ(puzzle.foundWords().size(), 1u);
    for (int x = 0; x < 5; ++x) {
        EXPECT_FALSE(puzzle.foundWordAt({static_cast<float>(x), 0.0f}).has_value()) << x;
    }
}
