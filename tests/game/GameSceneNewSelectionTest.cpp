#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "WordDirection.hpp"
#include "engine/core/Touch.hpp"
#include "engine/scene/DrawNode.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A 10 x 10 formula grid: cells are 18 points, so q = 4 and r = 4 * sqrt(2); the centre of cell
// (x, y) is (159 + 18x, 37 + 18y).
constexpr int kCells = 10;
constexpr float kR = 5.656854f;

const WordObject kRowWord{GameTestFixture::formulaWord(0, 0, 1, 0, 4), {0.0f, 0.0f}, "right"};
const WordObject kDiagonalWord{GameTestFixture::formulaWord(2, 2, 1, 1, 3), {2.0f, 2.0f}, "right_up"};

struct Box {
    float minX;
    float maxX;
    float minY;
    float maxY;
};

struct DragCase {
    const char* name;
    // Where the finger goes down and then moves, in cells from the grid's corner: the centre of
    // cell (x, y) is (x + 0.5, y + 0.5).
    std::vector<engine::Vec2> fingers;
    std::string text;
    // The selection band before the finger is lifted; none for a tap.
    std::optional<Box> band;
    int direction;
    // The word found when the finger is lifted, or "" for a miss.
    std::string found;
};

std::string letters(std::initializer_list<engine::Vec2> cells) {
    std::string text;
    for (const engine::Vec2 cell : cells) {
        text += GameTestFixture::formulaLetter(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    return text;
}

// The centres of the cells, in cells from the grid's corner.
std::vector<engine::Vec2> centres(std::initializer_list<engine::Vec2> cells) {
    std::vector<engine::Vec2> points;
    for (const engine::Vec2 cell : cells) {
        points.push_back({cell.x + 0.5f, cell.y + 0.5f});
    }
    return points;
}

// The letters of row or column `line` from `from` to `to` (inclusive), as cells.
std::string rowLetters(int row, int from, int to) {
    std::string text;
    for (int x = from; from <= to ? x <= to : x >= to; x += from <= to ? 1 : -1) {
        text += GameTestFixture::formulaLetter(x, row);
    }
    return text;
}

std::string columnLetters(int column, int from, int to) {
    std::string text;
    for (int y = from; from <= to ? y <= to : y >= to; y += from <= to ? 1 : -1) {
        text += GameTestFixture::formulaLetter(column, y);
    }
    return text;
}

const std::vector<DragCase>& dragCases() {
    static const std::vector<DragCase> cases = {
        {"a tap selects one letter and draws nothing", centres({{3, 3}}), letters({{3, 3}}), std::nullopt,
         GameSceneNew::Vertical, ""},
        {"three cells right select four letters and match", centres({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), kRowWord.word,
         Box{155.0f, 217.0f, 37.0f - kR, 37.0f + kR}, GameSceneNew::Horizontal, kRowWord.word},
        {"moving back one cell shortens the selection", centres({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}}),
         kRowWord.word.substr(0, 3), Box{155.0f, 199.0f, 37.0f - kR, 37.0f + kR}, GameSceneNew::Horizontal, ""},
        {"last letter to first spells the word reversed", centres({{3, 0}, {2, 0}, {1, 0}, {0, 0}}),
         std::string(kRowWord.word.rbegin(), kRowWord.word.rend()), Box{155.0f, 217.0f, 37.0f - kR, 37.0f + kR},
         GameSceneNew::Horizontal, ""},
        {"straying off a diagonal's last letter to its side keeps its letters and its band",
         centres({{2, 2}, {3, 3}, {4, 4}, {5, 4}}), kDiagonalWord.word, Box{187.0f, 239.0f, 65.0f, 117.0f},
         GameSceneNew::DiagonalLeft, kDiagonalWord.word},
        // What is selected is what the band covers: a move off every line takes the nearest.
        {"a first move off every line takes the nearest line, the column", centres({{2, 2}, {3, 5}}),
         columnLetters(2, 2, 5), Box{195.0f - kR, 195.0f + kR, 69.0f, 131.0f}, GameSceneNew::Vertical, ""},
        {"a longer line in another direction replaces the selection", centres({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}),
         letters({{0, 0}, {1, 1}, {2, 2}}), Box{151.0f, 203.0f, 29.0f, 81.0f}, GameSceneNew::DiagonalLeft, ""},
        {"down a column", centres({{4, 6}, {4, 5}, {4, 4}}), letters({{4, 6}, {4, 5}, {4, 4}}),
         Box{231.0f - kR, 231.0f + kR, 105.0f, 149.0f}, GameSceneNew::Vertical, ""},
        {"along a falling diagonal", centres({{1, 5}, {2, 4}, {3, 3}}), letters({{1, 5}, {2, 4}, {3, 3}}),
         Box{169.0f, 221.0f, 83.0f, 135.0f}, GameSceneNew::DiagonalRight, ""},
        {"a move beside a held column goes on along it as far as the finger", centres({{2, 2}, {2, 4}, {3, 5}}),
         columnLetters(2, 2, 5), Box{195.0f - kR, 195.0f + kR, 69.0f, 131.0f}, GameSceneNew::Vertical, ""},
        {"from a diagonal, a move far off it takes the column", centres({{2, 2}, {1, 3}, {3, 5}}),
         columnLetters(2, 2, 5), Box{195.0f - kR, 195.0f + kR, 69.0f, 131.0f}, GameSceneNew::Vertical, ""},
        {"a move beside a held row goes on along it as far as the finger", centres({{2, 2}, {4, 2}, {5, 3}}),
         rowLetters(2, 2, 5), Box{191.0f, 253.0f, 73.0f - kR, 73.0f + kR}, GameSceneNew::Horizontal, ""},
        // Off the grid the band keeps its line, to the grid's edge.
        {"a finger past the right edge takes the row to the edge", centres({{0, 0}, {1, 0}, {10, 0}}),
         rowLetters(0, 0, 9), Box{155.0f, 325.0f, 37.0f - kR, 37.0f + kR}, GameSceneNew::Horizontal, ""},
        {"a finger over the banner below the grid takes the column to the bottom row",
         std::vector<engine::Vec2>{{4.5f, 3.5f}, {4.5f, 2.5f}, {4.6f, 0.6f}, {4.8f, -1.2f}}, columnLetters(4, 3, 0),
         Box{231.0f - kR, 231.0f + kR, 33.0f, 95.0f}, GameSceneNew::Vertical, ""},
        {"a finger running off the top left corner along a diagonal",
         std::vector<engine::Vec2>{{2.5f, 7.5f}, {1.5f, 8.5f}, {0.4f, 9.6f}, {-1.5f, 11.2f}},
         letters({{2, 7}, {1, 8}, {0, 9}}), Box{151.0f, 203.0f, 155.0f, 207.0f}, GameSceneNew::DiagonalRight, ""},
        {"a slow diagonal that wobbles finds its word",
         std::vector<engine::Vec2>{{2.5f, 2.5f},
                                   {2.8f, 2.7f},
                                   {3.05f, 2.9f},
                                   {3.2f, 3.35f},
                                   {3.6f, 3.5f},
                                   {4.0f, 3.8f},
                                   {4.25f, 4.45f},
                                   {4.55f, 4.4f}},
         kDiagonalWord.word, Box{187.0f, 239.0f, 65.0f, 117.0f}, GameSceneNew::DiagonalLeft, kDiagonalWord.word},
    };
    return cases;
}

Box boundsOf(const std::vector<engine::Vec2>& points) {
    Box box{points.front().x, points.front().x, points.front().y, points.front().y};
    for (const engine::Vec2 point : points) {
        box.minX = std::min(box.minX, point.x);
        box.maxX = std::max(box.maxX, point.x);
        box.minY = std::min(box.minY, point.y);
        box.maxY = std::max(box.maxY, point.y);
    }
    return box;
}

class GameSceneNewSelectionTest : public GameTestFixture {
protected:
    GameSceneNewSelectionTest() : GameTestFixture(VT_RESOURCES_DIR) {}

    GameSceneNew* startFormulaGame(const std::vector<WordObject>& words) {
        saveRecord(1, "Grid-10", formulaGrid(kCells), words, {});
        return startGame();
    }

    // Down on the first cell and a move to each further one; the finger stays down.
    void press(GameSceneNew* game, const std::vector<engine::Vec2>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const engine::Vec2 at = game->cellCentre(static_cast<int>(cells[i].x), static_cast<int>(cells[i].y));
            touch(i == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved, at);
            runFrames(1);
        }
    }

    // The finger down at the first point and moved through the rest, in cells from the grid's
    // corner; after each move `step` sees the screen.
    void pressAt(GameSceneNew* game, const std::vector<engine::Vec2>& fingers,
                 const std::function<void(std::size_t)>& step = nullptr) {
        const float cell = game->getCellSize();
        const engine::Vec2 corner = game->cellCentre(0, 0) - engine::Vec2{cell / 2.0f, cell / 2.0f};
        for (std::size_t i = 0; i < fingers.size(); ++i) {
            const engine::Vec2 at = corner + engine::Vec2{fingers[i].x * cell, fingers[i].y * cell};
            touch(i == 0 ? engine::TouchPhase::Began : engine::TouchPhase::Moved, at);
            runFrames(1);
            if (step) {
                step(i);
            }
        }
    }

    std::size_t playsOf(const std::string& file) {
        std::size_t count = 0;
        for (const auto& play : audio().getPlays()) {
            count += play.file == file ? 1 : 0;
        }
        return count;
    }
};

} // namespace

TEST_F(GameSceneNewSelectionTest, DragsSelectAlongStraightLinesAndMatchOnRelease) {
    for (const DragCase& c : dragCases()) {
        SCOPED_TRACE(c.name);
        GameSceneNew* game = startFormulaGame({kRowWord, kDiagonalWord});
        const GameScreenNodes nodes(*game);
        pressAt(game, c.fingers);
        EXPECT_TRUE(game->getPuzzle().touchBegan());
        EXPECT_EQ(game->getPuzzle().currentSelectedWord(), c.text);
        ASSERT_EQ(nodes.bands().size(), 1u);
        const engine::DrawNode* band = nodes.bands().back();
        if (c.band) {
            ASSERT_EQ(band->getPolygons().size(), 1u);
            const engine::DrawNode::Polygon& polygon = band->getPolygons().front();
            EXPECT_EQ(polygon.fill, (engine::Color4F{1.0f, 0.0f, 0.0f, 0.5f}));
            const Box box = boundsOf(polygon.points);
            EXPECT_NEAR(box.minX, c.band->minX, 1e-3f);
            EXPECT_NEAR(box.maxX, c.band->maxX, 1e-3f);
            EXPECT_NEAR(box.minY, c.band->minY, 1e-3f);
            EXPECT_NEAR(box.maxY, c.band->maxY, 1e-3f);
            EXPECT_EQ(game->getPuzzle().selectionDirection(), c.direction);
        } else {
            EXPECT_TRUE(band->getPolygons().empty());
        }

        audio().clear();
        touch(engine::TouchPhase::Ended, game->cellCentre(0, 0));
        EXPECT_FALSE(game->getPuzzle().touchBegan());
        if (c.found.empty()) {
            EXPECT_EQ(playsOf("wrong.wav"), 1u);
            EXPECT_TRUE(band->getPolygons().empty());
            EXPECT_EQ(game->getPuzzle().currentSelectedWord(), "");
            EXPECT_EQ(game->getPuzzle().remainingWords().size(), 2u);
        } else {
            EXPECT_EQ(playsOf("click.mp3"), 1u);
            EXPECT_FALSE(band->getPolygons().empty());
            ASSERT_EQ(game->getPuzzle().foundWords().size(), 1u);
            EXPECT_EQ(game->getPuzzle().foundWords().front().word, c.found);
            EXPECT_EQ(game->getPuzzle().remainingWords().size(), 1u);
            EXPECT_EQ(game->getPuzzle().prevTouchPoint(), (engine::Vec2{0.0f, 0.0f}));
        }
    }
}

TEST_F(GameSceneNewSelectionTest, ASlowDiagonalDragThatWobblesNeverShowsARowOrAColumn) {
    // From cell (4, 4), tenth-of-a-cell moves along each diagonal swaying a fifth of a cell
    // (3.6 points) to either side: the band starts on its own cell and only ever takes the
    // diagonal, which used to flip to a row or column as the finger crossed a neighbour's corner.
    struct Case {
        const char* name;
        int dx;
        int dy;
        int direction;
    };
    const Case cases[] = {{"right and up", 1, 1, GameSceneNew::DiagonalLeft},
                          {"left and down", -1, -1, GameSceneNew::DiagonalLeft},
                          {"left and up", -1, 1, GameSceneNew::DiagonalRight},
                          {"right and down", 1, -1, GameSceneNew::DiagonalRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSceneNew* game = startFormulaGame({kRowWord, kDiagonalWord});
        std::vector<engine::Vec2> fingers;
        for (int i = 0; i <= 30; ++i) {
            const float along = 0.1f * static_cast<float>(i);
            const float sway = i % 4 == 1 ? 0.2f : i % 4 == 3 ? -0.2f : 0.0f;
            // Across the diagonal: (dy, -dx) / sqrt(2).
            fingers.push_back({4.5f + along * static_cast<float>(c.dx) + sway * static_cast<float>(c.dy) * 0.7071f,
                               4.5f + along * static_cast<float>(c.dy) - sway * static_cast<float>(c.dx) * 0.7071f});
        }
        int diagonalMoves = 0;
        pressAt(game, fingers, [&](std::size_t move) {
            const Puzzle& puzzle = game->getPuzzle();
            const engine::Vec2 end = puzzle.prevTouchPoint();
            if (end == puzzle.touchedTileStartCoordinate() || move == 0) {
                EXPECT_EQ(puzzle.currentSelectedWord().size(), 1u) << "move " << move;
                return;
            }
            ++diagonalMoves;
            EXPECT_EQ(puzzle.selectionDirection(), c.direction) << "move " << move;
            EXPECT_EQ(std::abs(end.x - 4.0f), std::abs(end.y - 4.0f)) << "move " << move;
        });
        EXPECT_GT(diagonalMoves, 20);
        EXPECT_EQ(game->getPuzzle().prevTouchPoint(),
                  (engine::Vec2{4.0f + 3.0f * static_cast<float>(c.dx), 4.0f + 3.0f * static_cast<float>(c.dy)}));
        EXPECT_EQ(game->getPuzzle().currentSelectedWord().size(), 4u);
        touch(engine::TouchPhase::Ended, game->cellCentre(0, 0));
    }
}

TEST_F(GameSceneNewSelectionTest, TheBandIsTheQuadrilateralP1P2P4P3OutlinedInGrey) {
    GameSceneNew* game = startFormulaGame({kRowWord});
    const GameScreenNodes nodes(*game);
    press(game, {{0, 0}, {3, 0}});
    const engine::DrawNode* band = nodes.bands().back();
    ASSERT_EQ(band->getPolygons().size(), 1u);
    const std::vector<engine::Vec2>& points = band->getPolygons().front().points;
    const std::vector<engine::Vec2> expected{
        {155.0f, 37.0f + kR}, {155.0f, 37.0f - kR}, {217.0f, 37.0f - kR}, {217.0f, 37.0f + kR}};
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-3f) << i;
    }
    ASSERT_EQ(band->getLines().size(), 4u);
    EXPECT_EQ(band->getLines().front().color, (engine::Color4F{0.65f, 0.65f, 0.65f, 1.0f}));
}

namespace {

// A word of three letters from cell (4, 4) in each direction, and the corners p1 to p4 of its
// band: centres 18 points apart around (231, 109), q = 4, r = 4 * sqrt(2).
struct CornerCase {
    const char* direction;
    engine::Vec2 end;
    std::array<engine::Vec2, 4> corners;
};

const CornerCase kCornerCases[] = {
    {"right", {6, 4}, {{{227.0f, 109.0f + kR}, {227.0f, 109.0f - kR}, {271.0f, 109.0f + kR}, {271.0f, 109.0f - kR}}}},
    {"left", {2, 4}, {{{235.0f, 109.0f + kR}, {235.0f, 109.0f - kR}, {191.0f, 109.0f + kR}, {191.0f, 109.0f - kR}}}},
    {"up", {4, 6}, {{{231.0f - kR, 105.0f}, {231.0f + kR, 105.0f}, {231.0f - kR, 149.0f}, {231.0f + kR, 149.0f}}}},
    {"down", {4, 2}, {{{231.0f - kR, 113.0f}, {231.0f + kR, 113.0f}, {231.0f - kR, 69.0f}, {231.0f + kR, 69.0f}}}},
    {"right_up", {6, 6}, {{{223.0f, 109.0f}, {231.0f, 101.0f}, {267.0f, 153.0f}, {275.0f, 145.0f}}}},
    {"left_down", {2, 2}, {{{231.0f, 117.0f}, {239.0f, 109.0f}, {187.0f, 73.0f}, {195.0f, 65.0f}}}},
    {"left_up", {2, 6}, {{{231.0f, 101.0f}, {239.0f, 109.0f}, {187.0f, 145.0f}, {195.0f, 153.0f}}}},
    {"right_down", {6, 2}, {{{223.0f, 109.0f}, {231.0f, 117.0f}, {267.0f, 65.0f}, {275.0f, 73.0f}}}},
};

void expectPoints(const std::vector<engine::Vec2>& actual, const std::vector<engine::Vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << "point " << i;
    }
}

// The band's quadrilateral runs p1, p2, p4, p3.
std::vector<engine::Vec2> bandOrder(const std::array<engine::Vec2, 4>& corners) {
    return {corners[0], corners[1], corners[3], corners[2]};
}

} // namespace

TEST_F(GameSceneNewSelectionTest, BandCornersInEachOfTheEightDirectionsLiveAndRestored) {
    for (const CornerCase& c : kCornerCases) {
        SCOPED_TRACE(c.direction);
        const CellStep step = *WordDirection::stepForName(c.direction);
        const WordObject word{formulaWord(4, 4, step.dx, step.dy, 3), {4.0f, 4.0f}, c.direction};

        // Dragged now: the red band through p1, p2, p4 and p3.
        GameSceneNew* game = startFormulaGame({word, kRowWord});
        const GameScreenNodes nodes(*game);
        press(game, {{4, 4}, {static_cast<float>(4 + step.dx), static_cast<float>(4 + step.dy)}, c.end});
        const engine::DrawNode* band = nodes.bands().back();
        ASSERT_EQ(band->getPolygons().size(), 1u);
        expectPoints(band->getPolygons().front().points, bandOrder(c.corners));
        touch(engine::TouchPhase::Ended, game->cellCentre(static_cast<int>(c.end.x), static_cast<int>(c.end.y)));
        ASSERT_EQ(game->getPuzzle().foundWords(), (std::vector<WordObject>{word}));

        // Restored from the record: the turquoise band over the same corners.
        saveRecord(1, "Grid-10", formulaGrid(kCells), {kRowWord}, {word});
        GameSceneNew* restored = startGame();
        ASSERT_EQ(GameScreenNodes(*restored).restoredBands().size(), 1u);
        const engine::DrawNode* restoredBand = GameScreenNodes(*restored).restoredBands().front();
        ASSERT_EQ(restoredBand->getPolygons().size(), 1u);
        expectPoints(restoredBand->getPolygons().front().points, bandOrder(c.corners));
    }
}

TEST_F(GameSceneNewSelectionTest, AMatchRecordsTheFirstRemainingWordOfThatTextWhereverItWasPlaced) {
    const WordObject elsewhere{kRowWord.word, {5.0f, 5.0f}, "up"};
    const WordObject twin{kRowWord.word, {6.0f, 6.0f}, "down"};
    GameSceneNew* game = startFormulaGame({kDiagonalWord, elsewhere, twin});
    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(game->getPuzzle().foundWords(), (std::vector<WordObject>{elsewhere}));
    EXPECT_EQ(game->getPuzzle().remainingWords(), (std::vector<WordObject>{kDiagonalWord, twin}));
    // The hint moves on to the first remaining word.
    ASSERT_TRUE(game->getPuzzle().hintWordObject().has_value());
    EXPECT_EQ(*game->getPuzzle().hintWordObject(), kDiagonalWord);
    EXPECT_EQ(game->getPuzzle().hintWordObjectIndex(), 0);
}

TEST_F(GameSceneNewSelectionTest, EachDragKeepsItsOwnBandAndFoundWordsStayMarked) {
    const WordObject unfound{formulaWord(9, 0, 0, 1, 5), {9.0f, 0.0f}, "up"};
    GameSceneNew* game = startFormulaGame({kRowWord, kDiagonalWord, unfound});
    const GameScreenNodes nodes(*game);
    dragCells(game, {{0, 0}, {3, 0}});
    dragCells(game, {{5, 5}, {6, 5}});
    dragCells(game, {{2, 2}, {4, 4}});
    ASSERT_EQ(nodes.bands().size(), 3u);
    EXPECT_FALSE(nodes.bands()[0]->getPolygons().empty());
    EXPECT_TRUE(nodes.bands()[1]->getPolygons().empty());
    EXPECT_FALSE(nodes.bands()[2]->getPolygons().empty());
}

TEST_F(GameSceneNewSelectionTest, TouchesThatCannotStartADragAreRefused) {
    GameSceneNew* game = startFormulaGame({kRowWord, kDiagonalWord});
    const GameScreenNodes nodes(*game);
    // The right and top edges of the grid lie on the empty last column and row.
    EXPECT_FALSE(touch(engine::TouchPhase::Began, {330.0f, 100.0f}));
    EXPECT_FALSE(touch(engine::TouchPhase::Began, {200.0f, 208.0f}));
    // Below the grid, beside the buttons: nothing.
    EXPECT_FALSE(touch(engine::TouchPhase::Began, {240.0f, 10.0f}));
    EXPECT_TRUE(nodes.bands().empty());

    // A second finger while a drag runs.
    ASSERT_TRUE(touch(engine::TouchPhase::Began, game->cellCentre(1, 1)));
    engine::Touch second(99, game->cellCentre(4, 4));
    EXPECT_FALSE(game->onTouchBegan(&second, nullptr));
    EXPECT_EQ(nodes.bands().size(), 1u);
}

TEST_F(GameSceneNewSelectionTest, ACancelledDragTakesItsBandAwayLikeAMissButSilently) {
    GameSceneNew* game = startFormulaGame({kRowWord, kDiagonalWord});
    const GameScreenNodes nodes(*game);
    press(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    ASSERT_FALSE(nodes.bands().back()->getPolygons().empty());
    audio().clear();
    // Cancelled with the whole word selected: it is not found.
    touch(engine::TouchPhase::Cancelled, game->cellCentre(3, 0));
    EXPECT_FALSE(game->getPuzzle().touchBegan());
    EXPECT_TRUE(nodes.bands().back()->getPolygons().empty());
    EXPECT_TRUE(nodes.bands().back()->getLines().empty());
    EXPECT_EQ(game->getPuzzle().currentSelectedWord(), "");
    EXPECT_EQ(game->getPuzzle().prevTouchPoint(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_TRUE(game->getPuzzle().foundWords().empty());
    EXPECT_EQ(game->getPuzzle().remainingWords().size(), 2u);
    EXPECT_TRUE(audio().getPlays().empty());

    // The next drag finds the word as usual.
    dragCells(game, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(game->getPuzzle().foundWords(), (std::vector<WordObject>{kRowWord}));
    EXPECT_FALSE(nodes.bands().back()->getPolygons().empty());
}
