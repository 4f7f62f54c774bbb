#include "GridGeneratorNew.hpp"

#include "ScriptedRandomSource.hpp"
#include "SeededRandomSource.hpp"
#include "WordListReader.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

WordTable fixtureTable(const std::string& category) {
    const engine::AssetFiles files(VT_TEST_DATA_DIR);
    WordTable table;
    WordListReader::readFromJson(files, "fixtures/word_table.json", category, table);
    return table;
}

std::string& cell(LetterGrid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

const std::string& cell(const LetterGrid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// '_' stands for an empty cell of the line.
GridGeneratorNew::Edge edgeFrom(const std::string& cells, int someValEdge) {
    GridGeneratorNew::Edge edge;
    edge.directionIndex = 1;
    edge.endEdge = static_cast<int>(cells.size());
    edge.someValEdge = someValEdge;
    for (const char c : cells) {
        edge.cells.push_back(c == '_' ? '\0' : c);
    }
    return edge;
}

bool isCapital(const std::string& text) {
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z';
}

// The checks the play screen relies on for every generated puzzle.
void expectValidPuzzle(const LetterGrid& grid, const std::vector<WordObject>& placed, int n, const WordTable& table) {
    ASSERT_LE(placed.size(), 20U);
    std::set<std::string> texts;
    std::vector<std::vector<bool>> covered(static_cast<std::size_t>(n), std::vector<bool>(static_cast<std::size_t>(n)));
    for (const WordObject& wordObject : placed) {
        SCOPED_TRACE(wordObject.word + " " + wordObject.direction);
        EXPECT_TRUE(texts.insert(wordObject.word).second) << "placed twice";
        const auto& lengthList = table.wordsByLength;
        EXPECT_TRUE(std::any_of(lengthList.begin(), lengthList.end(), [&](const auto& entry) {
            return std::find(entry.second.begin(), entry.second.end(), wordObject.word) != entry.second.end();
        })) << "not from the table";
        const std::optional<CellStep> step = WordDirection::stepForName(wordObject.direction);
        ASSERT_TRUE(step.has_value());
        ASSERT_FALSE(wordObject.word.empty());
        int x = static_cast<int>(wordObject.position.x);
        int y = static_cast<int>(wordObject.position.y);
        for (const char letter : wordObject.word) {
            ASSERT_TRUE(x >= 0 && x < n && y >= 0 && y < n) << "leaves the puzzle at " << x << "," << y;
            EXPECT_EQ(cell(grid, x, y), std::string(1, letter));
            covered[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            x += step->dx;
            y += step->dy;
        }
    }
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const std::string& letter = cell(grid, x, y);
            EXPECT_TRUE(isCapital(letter) || (letter.size() == 1 && covered[x][y])) << x << "," << y << " " << letter;
        }
    }
    for (int i = 0; i <= n; ++i) {
        EXPECT_EQ(cell(grid, n, i), "");
        EXPECT_EQ(cell(grid, i, n), "");
    }
}

// Seeded draws, with every getRandomPoint range kept in order.
class RecordingRandomSource final : public RandomSource {
public:
    explicit RecordingRandomSource(std::uint32_t seed) : m_inner(seed) {}
    int getRandomPoint(int min, int max) override {
        m_requests.emplace_back(min, max);
        return m_inner.getRandomPoint(min, max);
    }
    std::size_t selectIndex(std::size_t count) override { return m_inner.selectIndex(count); }
    std::uint32_t nextRandomValue() override { return m_inner.nextRandomValue(); }
    [[nodiscard]] const std::vector<std::pair<int, int>>& requests() const { return m_requests; }

private:
    SeededRandomSource m_inner;
    std::vector<std::pair<int, int>> m_requests;
};

struct Generated {
    LetterGrid grid;
    std::vector<WordObject> placed;
};

Generated generate(RandomSource& random, const WordTable& table, int n) {
    Generated result{makeEmptyLetterGrid(n + 1), {}};
    GridGeneratorNew generator(random);
    generator.populate(result.grid, table.wordsByLength, result.placed, table.minWordLength, table.maxWordLength, n, n);
    return result;
}

} // namespace

TEST(GridGeneratorNew, OneWordTablePlacesTheWordOnceFromAFittingLine) {
    const WordTable table{{{5, {"HORSE"}}}, 5, 5};
    ScriptedRandomSource random;
    random.pushPoints({0, 2, 1, 5}); // (0, 2) "right": a free line of exactly five cells
    random.pushPoints({0, 3, 1, 5}); // (0, 3) "right": HORSE again, rejected as a duplicate
    random.pushPoints({1, 2, 2});    // (1, 2) holds the O: nothing starts there
    random.pushPoints({2, 0, 2});    // (2, 0) "up" meets the R at place 3, shorter than any word
    const Generated result = generate(random, table, 5);

    ASSERT_EQ(result.placed.size(), 1U);
    EXPECT_EQ(result.placed[0], (WordObject{"HORSE", {0.0f, 2.0f}, "right"}));
    expectValidPuzzle(result.grid, result.placed, 5, table);
    int filled = 0;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            filled += y != 2 ? 1 : 0;
        }
    }
    EXPECT_EQ(filled, 20);

    // Draw order: x, y, line, then the length only where the line can hold a word.
    const std::vector<std::pair<int, int>> firstDraws(random.pointRequests().begin(),
                                                      random.pointRequests().begin() + 14);
    const std::vector<std::pair<int, int>> expected{{0, 4}, {0, 4}, {0, 7}, {5, 5}, {0, 4}, {0, 4}, {0, 7},
                                                    {5, 5}, {0, 4}, {0, 4}, {0, 7}, {0, 4}, {0, 4}, {0, 7}};
    EXPECT_EQ(firstDraws, expected);
    // 76 more attempts from (0, 0) "left", a one-cell line, then one letter per free cell.
    EXPECT_EQ(random.pointRequests().size(), 14U + 76U * 3U + 20U);
    EXPECT_EQ(random.pointRequests().back(), std::make_pair(0, 25));
}

TEST(GridGeneratorNew, FillsColumnByColumnAfterEightyAttempts) {
    const WordTable empty;
    ScriptedRandomSource random;
    random.pushRepeatedPoint(0, 80 * 3);
    for (int letter = 0; letter < 15; ++letter) {
        random.pushPoints({letter});
    }
    LetterGrid grid = makeEmptyLetterGrid(6);
    std::vector<WordObject> placed{{"OLD", {1.0f, 1.0f}, "up"}};
    GridGeneratorNew(random).populate(grid, empty.wordsByLength, placed, empty.minWordLength, empty.maxWordLength, 5,
                                      3);

    EXPECT_TRUE(placed.empty());
    const auto& requests = random.pointRequests();
    ASSERT_EQ(requests.size(), 80U * 3U + 15U);
    for (std::size_t attempt = 0; attempt < 80; ++attempt) {
        // x spans rows, y spans cols.
        EXPECT_EQ(requests[attempt * 3], std::make_pair(0, 4));
        EXPECT_EQ(requests[attempt * 3 + 1], std::make_pair(0, 2));
        EXPECT_EQ(requests[attempt * 3 + 2], std::make_pair(0, 7));
    }
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            const bool inPuzzle = x < 5 && y < 3;
            EXPECT_EQ(cell(grid, x, y), inPuzzle ? std::string(1, static_cast<char>('A' + x * 3 + y)) : "");
        }
    }
}

TEST(GridGeneratorNew, PopulateEdgeLooksAlongTheLineToTheBorder) {
    LetterGrid grid = makeEmptyLetterGrid(6);
    cell(grid, 2, 2) = "A";
    cell(grid, 4, 2) = "C";
    struct Case {
        int x;
        int y;
        const char* direction;
        int endEdge;
        int someValEdge;
        std::vector<char> cells;
    };
    const Case cases[] = {
        {0, 2, "right", 5, 3, {0, 0, 'A', 0, 'C'}},
        {0, 0, "right_up", 5, 3, {0, 0, 'A', 0, 0}},
        {4, 4, "left_down", 5, 3, {0, 0, 'A', 0, 0}},
        {1, 3, "down", 4, 4, {0, 0, 0, 0}},
        {0, 0, "left", 1, 1, {0}},
        {3, 2, "left", 4, 2, {0, 'A', 0, 0}},
        {2, 2, "up", 0, -1, {}},   // the start cell holds a letter
        {5, 0, "left", 0, -1, {}}, // outside the puzzle
        {0, -1, "up", 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.direction);
        GridGeneratorNew::Edge edge;
        edge.directionIndex = *WordDirection::indexForName(c.direction);
        GridGeneratorNew::populateEdge(grid, edge, c.x, c.y, 5, 5);
        EXPECT_EQ(edge.endEdge, c.endEdge);
        EXPECT_EQ(edge.someValEdge, c.someValEdge);
        EXPECT_EQ(edge.cells, c.cells);
    }
}

TEST(GridGeneratorNew, ComputesAllEightLinesFromACell) {
    const LetterGrid grid = makeEmptyLetterGrid(6);
    const GridGeneratorNew::edgePointStruct lines = GridGeneratorNew::computeEdgePointsForGivenPoint(grid, 1, 0, 5, 5);
    const int expectedEnds[] = {2, 4, 5, 1, 2, 1, 4, 1};
    for (int index = 0; index < 8; ++index) {
        const GridGeneratorNew::Edge& edge = lines.edges[static_cast<std::size_t>(index)];
        EXPECT_EQ(edge.directionIndex, index);
        EXPECT_EQ(edge.endEdge, expectedEnds[index]) << getDirection(edge);
        EXPECT_EQ(edge.someValEdge, expectedEnds[index]);
    }
}

TEST(GridGeneratorNew, LineWithLettersTakesTheFirstMatchingWordOfTheDrawnLength) {
    struct Case {
        const char* line;
        int someValEdge;
        int drawnLength;
        WordsByLength table;
        std::size_t selectIndex;
        const char* expected;
    };
    const Case cases[] = {
        {"__A__", 3, 4, {{4, {"XYAB", "XYAZ"}}}, 0, "XYAB"},
        {"__A_C", 3, 4, {{4, {"XYAB"}}}, 0, ""}, // the C lies beyond the word's end
        {"__A_C", 3, 5, {{5, {"XYAQC"}}}, 0, "XYAQC"},
        {"__A_C", 3, 5, {{5, {"XYAQD", "XYBQC", "XYAQC", "ZZAZC"}}}, 0, "XYAQC"},
        {"__A__", 3, 3, {{3, {"ABC", "XYA"}}}, 0, "XYA"},
        {"__A__", 3, 4, {{4, {"XYBB"}}}, 0, ""},
        {"__A__", 3, 4, {{5, {"XYAAA"}}}, 0, ""}, // no list for the drawn length
        {"_____", 5, 5, {{5, {"HORSE", "ZEBRA", "TIGER"}}}, 1, "ZEBRA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " length " + std::to_string(c.drawnLength));
        ScriptedRandomSource random({c.drawnLength}, {c.selectIndex});
        GridGeneratorNew generator(random);
        const GridGeneratorNew::Edge edge = edgeFrom(c.line, c.someValEdge);
        EXPECT_EQ(generator.findBestMatchForGivenEdge(edge, c.table, 3, 5), c.expected);
        ASSERT_EQ(random.pointRequests().size(), 1U);
        EXPECT_EQ(random.pointRequests()[0], std::make_pair(c.someValEdge, 5));
    }
}

TEST(GridGeneratorNew, LineOutsideTheWordLengthsGivesNoWordWithoutDrawing) {
    const WordsByLength table{{4, {"LION"}}, {5, {"HORSE"}}};
    for (const int someValEdge : {-1, 3, 6}) {
        ScriptedRandomSource random;
        GridGeneratorNew generator(random);
        EXPECT_EQ(generator.findBestMatchForGivenEdge(edgeFrom("______", someValEdge), table, 4, 5), "");
        EXPECT_TRUE(random.pointRequests().empty());
    }
}

TEST(GridGeneratorNew, AttemptFromALetteredCellPlacesNothing) {
    const WordTable table{{{3, {"CAT"}}}, 3, 3};
    LetterGrid grid = makeEmptyLetterGrid(6);
    cell(grid, 1, 1) = "Q";
    const LetterGrid before = grid;
    ScriptedRandomSource random({1});
    GridGeneratorNew generator(random);
    const std::optional<WordObject> attempt =
        generator.populateGrid(1, 1, grid, table.wordsByLength, {}, table.minWordLength, table.maxWordLength, 5, 5);
    ASSERT_TRUE(attempt.has_value());
    EXPECT_EQ(attempt->word, "");
    EXPECT_EQ(grid, before);
}

TEST(GridGeneratorNew, DuplicateAttemptWritesNothing) {
    const WordTable table{{{5, {"HORSE"}}}, 5, 5};
    LetterGrid grid = makeEmptyLetterGrid(6);
    const LetterGrid before = grid;
    ScriptedRandomSource random({2, 5});
    GridGeneratorNew generator(random);
    const std::vector<WordObject> placed{{"HORSE", {0.0f, 0.0f}, "right"}};
    EXPECT_FALSE(generator.populateGrid(0, 0, grid, table.wordsByLength, placed, 5, 5, 5, 5).has_value());
    EXPECT_EQ(grid, before);
}

TEST(GridGeneratorNew, InvariantsHoldOverManySeededRuns) {
    const WordTable table = fixtureTable("ANIMALS");
    ASSERT_GE(table.minWordLength, 3);
    ASSERT_LE(table.maxWordLength, 12);
    std::set<std::string> directions;
    for (int n = 5; n <= 12; ++n) {
        for (std::uint32_t seed = 1; seed <= 150; ++seed) {
            SCOPED_TRACE("size " + std::to_string(n) + " seed " + std::to_string(seed));
            SeededRandomSource random(seed);
            const Generated result = generate(random, table, n);
            expectValidPuzzle(result.grid, result.placed, n, table);
            for (const WordObject& wordObject : result.placed) {
                directions.insert(wordObject.direction);
            }
            if (HasFatalFailure()) {
                return;
            }
        }
    }
    EXPECT_EQ(directions.size(), 8U);
}

TEST(GridGeneratorNew, StopsAtTwentyWordsOrEightyAttempts) {
    // Words of every length 1 to 12 fit any free line, so the word limit is reached often.
    WordTable table{{}, 1, 12};
    std::mt19937 letters(11U);
    for (int length = 1; length <= 12; ++length) {
        for (int i = 0; i < 60; ++i) {
            std::string word;
            for (int k = 0; k < length; ++k) {
                word += static_cast<char>('A' + letters() % 26);
            }
            table.wordsByLength[length].push_back(word);
        }
    }
    int fullPuzzles = 0;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        RecordingRandomSource random(seed);
        const Generated result = generate(random, table, 12);
        expectValidPuzzle(result.grid, result.placed, 12, table);
        // One line draw per attempt, all before the first fill letter.
        const auto& requests = random.requests();
        const auto fillStart = std::find(requests.begin(), requests.end(), std::make_pair(0, 25));
        const auto attempts = std::count(requests.begin(), fillStart, std::make_pair(0, 7));
        if (result.placed.size() == 20U) {
            ++fullPuzzles;
            EXPECT_LE(attempts, 80);
        } else {
            EXPECT_EQ(attempts, 80);
        }
    }
    EXPECT_GT(fullPuzzles, 10);
}

TEST(GridGeneratorNew, SameSeedGivesTheSamePuzzle) {
    const WordTable table = fixtureTable("ANIMALS");
    SeededRandomSource first(42U);
    SeededRandomSource second(42U);
    const Generated a = generate(first, table, 12);
    const Generated b = generate(second, table, 12);
    EXPECT_EQ(a.grid, b.grid);
    EXPECT_EQ(a.placed, b.placed);
    EXPECT_FALSE(a.placed.empty());
}

TEST(GridGeneratorNew, WordsLongerThanTheGridAreNeverPlaced) {
    const WordTable longWords{{{13, {"ABCDEFGHIJKLM"}}, {15, {"ABCDEFGHIJKLMNO"}}}, 13, 15};
    const WordTable empty;
    for (const WordTable* table : {&longWords, &empty}) {
        for (int n = 5; n <= 12; ++n) {
            SeededRandomSource random(static_cast<std::uint32_t>(n));
            const Generated result = generate(random, *table, n);
            EXPECT_TRUE(result.placed.empty());
            for (int x = 0; x < n; ++x) {
                for (int y = 0; y < n; ++y) {
                    EXPECT_TRUE(isCapital(cell(result.grid, x, y)));
                }
            }
        }
    }
}

TEST(GridGeneratorNew, HandFiledWordLongerThanItsKeyStaysInsideTheGrid) {
    // Filed by hand under a shorter length than it has: it must never run off the puzzle.
    const WordTable table{{{3, {"HORSES"}}, {4, {"ZEBRAS"}}}, 3, 4};
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SeededRandomSource random(seed);
        const Generated result = generate(random, table, 5);
        expectValidPuzzle(result.grid, result.placed, 5, table);
    }
}

TEST(GridGeneratorNew, GridSmallerThanThePuzzleIsLeftAlone) {
    const WordTable table = fixtureTable("ANIMALS");
    int logLines = 0;
    const engine::Log::ScopedCapture capture([&logLines](std::string_view, std::string_view) { ++logLines; });
    LetterGrid grid = makeEmptyLetterGrid(5);
    grid[2].resize(4);
    const LetterGrid before = grid;
    std::vector<WordObject> placed{{"OLD", {0.0f, 0.0f}, "up"}};
    SeededRandomSource random(1U);
    GridGeneratorNew(random).populate(grid, table.wordsByLength, placed, table.minWordLength, table.maxWordLength, 5,
                                      5);
    EXPECT_EQ(grid, before);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(logLines, 1);
}

TEST(GridGeneratorNew, RowsCountTheColumnsAndColsTheCellsOfEachColumn) {
    // x runs over rows and y over cols: five columns of three cells hold a puzzle of 5 rows and
    // 3 cols, three columns of five cells do not.
    const WordTable empty;
    SeededRandomSource random(3U);
    std::vector<WordObject> placed;
    LetterGrid fiveColumns(5, std::vector<std::string>(3));
    GridGeneratorNew(random).populate(fiveColumns, empty.wordsByLength, placed, empty.minWordLength,
                                      empty.maxWordLength, 5, 3);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 3; ++y) {
            EXPECT_TRUE(isCapital(cell(fiveColumns, x, y))) << x << ", " << y;
        }
    }

    int logLines = 0;
    const engine::Log::ScopedCapture capture([&logLines](std::string_view, std::string_view) { ++logLines; });
    LetterGrid threeColumns(3, std::vector<std::string>(5));
    const LetterGrid before = threeColumns;
    GridGeneratorNew(random).populate(threeColumns, empty.wordsByLength, placed, empty.minWordLength,
                                      empty.maxWordLength, 5, 3);
    EXPECT_EQ(threeColumns, before);
    EXPECT_EQ(logLines, 1);
}

TEST(GridGeneratorNew, SelectRandomlyPicksEveryElementOfTheRange) {
    const std::vector<int> values{10, 20, 30};
    std::mt19937 generator(5U);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(*GridGeneratorNew::select_randomly(values.begin(), values.end(), generator));
    }
    EXPECT_EQ(seen, (std::set<int>{10, 20, 30}));
    ScriptedRandomSource random({}, {2, 0});
    GridGeneratorNew scripted(random);
    EXPECT_EQ(*scripted.select_randomly(values.begin(), values.end()), 30);
    EXPECT_EQ(*scripted.select_randomly(values.begin(), values.end()), 10);
}
