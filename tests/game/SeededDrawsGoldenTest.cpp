// Pins the draws of a seed and three seeded puzzles of the shipped word list: the same seed must
// give the same puzzle in every build (g++, clang, the browser's em++), and a change to the
// mapping, the random sources, the generator or the word list that would alter them shows here.
#include "GridGeneratorNew.hpp"
#include "LetterGrid.hpp"
#include "PuzzleText.hpp"
#include "SeededRandomSource.hpp"
#include "StripePainter.hpp"
#include "UniformInt.hpp"
#include "WordListReader.hpp"
#include "WordObject.hpp"
#include "WordTable.hpp"
#include "engine/core/AssetFiles.hpp"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using PuzzleText::rowsOf;
using PuzzleText::wordsOf;

struct GoldenDraws {
    int min;
    int max;
    std::vector<int> first;
};

// The first ten values UniformInt makes of std::mt19937(20260102) for each range. The first row
// is what libstdc++'s uniform_int_distribution gives too; libc++'s gave 0 11 0 5 2 3 ...
TEST(SeededDrawsGolden, UniformIntOfASeededMt19937) {
    const GoldenDraws cases[] = {
        {0, 11, {9, 1, 11, 10, 0, 1, 1, 6, 6, 6}},
        {0, 7, {6, 1, 7, 6, 0, 0, 0, 4, 4, 4}},
        {0, 25, {20, 3, 24, 21, 0, 2, 3, 13, 13, 15}},
        {3, 12, {10, 4, 12, 11, 3, 4, 4, 8, 8, 8}},
        {-5, 5, {3, -4, 5, 4, -5, -4, -4, 0, 0, 1}},
        {INT_MIN,
         INT_MAX,
         {1173523520, -1523304341, 1908156144, 1484007029, -2005820116, -1698828558, -1641663938, 8255011, 133115311,
          339948537}},
    };
    for (const GoldenDraws& draws : cases) {
        SCOPED_TRACE("[" + std::to_string(draws.min) + ", " + std::to_string(draws.max) + "]");
        std::mt19937 generator(20260102U);
        std::vector<int> values;
        for (std::size_t i = 0; i < draws.first.size(); ++i) {
            values.push_back(UniformInt::inRange(draws.min, draws.max, generator));
        }
        EXPECT_EQ(values, draws.first);
    }
}

// The seeded source as the --seed flag installs it: a fresh generator per point, the long-lived
// selection generator, the raw values (the stripe count takes one).
TEST(SeededDrawsGolden, SeededRandomSource) {
    SeededRandomSource source(20260102U);
    std::vector<int> points;
    for (int i = 0; i < 8; ++i) {
        points.push_back(source.getRandomPoint(0, 25));
    }
    EXPECT_EQ(points, (std::vector<int>{20, 12, 23, 21, 14, 5, 10, 19}));
    std::vector<std::size_t> indices;
    for (int i = 0; i < 8; ++i) {
        indices.push_back(source.selectIndex(50));
    }
    EXPECT_EQ(indices, (std::vector<std::size_t>{31, 23, 49, 46, 19, 42, 14, 32}));
    EXPECT_EQ(source.nextRandomValue(), 2280598959U);
    EXPECT_EQ(StripePainter::stripeCountFor(source.nextRandomValue()), 4);
}

struct GoldenPuzzle {
    std::uint32_t seed;
    const char* category;
    int cells;
    std::vector<std::string> rows;
    std::vector<std::string> words;
};

TEST(SeededDrawsGolden, ThreeSeededPuzzlesOfTheWordList) {
    const GoldenPuzzle puzzles[] = {
        {7U,
         "ANIMALS",
         5,
         {"ZPBAT", "EPAWL", "BLEIE", "RNOZE", "ANYML"},
         {"ZEBRA 0,4 down", "BAT 2,4 right", "APE 2,3 left", "NEWT 1,1 right_up", "EEL 4,2 down", "MOLE 3,0 left_up",
          "LION 4,3 left_down"}},
        {20260102U,
         "COUNTRIES",
         8,
         {"AIDNIDPX", "ECNARFAI", "RRAPYVKB", "ESTNBRIG", "UKMTASSS", "JMOFGDTU", "JAMAICAA", "LEARSINE"},
         {"PAKISTAN 6,7 down", "CANADA 1,6 right_down", "JAMAICA 0,1 right", "USA 0,3 right_up", "FRANCE 5,6 left",
          "UAE 7,2 down", "ISRAEL 5,0 left", "INDIA 4,7 left"}},
        {4242U,
         "WINTER",
         12,
         {"AOCOCPTEKGHH", "KQAQHXDIOFGC", "RETAEWSNGIZM", "ALKWBAGATILE", "PWFANGEEBGHJ", "YQDGEWSBVCYB",
          "ICESKATINGAD", "CYBZWWTAIRSQ", "MHORHELRCWCB", "TAOCYAVTFOAV", "HTTZVKIOUHRD", "EESAACGZGIFT"},
         {"PARKA 0,7 up", "COAT 3,2 left", "EGGNOG 4,6 right_up", "FOG 8,2 left_down", "AVALANCHE 3,0 right_up",
          "SCARF 10,4 down", "COCOA 4,11 left", "BEANIE 7,6 up", "BOOTS 2,4 down", "ICESKATING 0,5 right",
          "SWEATER 6,9 left", "ARCTIC 10,5 left_down", "GIFT 8,0 right", "YETI 4,2 right_up"}},
    };
    const std::string wordList =
        engine::AssetFiles(VT_RESOURCES_DIR).getStringFromFile(std::string(WordListReader::kWordListFile));
    ASSERT_FALSE(wordList.empty());
    for (const GoldenPuzzle& puzzle : puzzles) {
        SCOPED_TRACE(std::string(puzzle.category) + " seed " + std::to_string(puzzle.seed));
        WordTable table;
        WordListReader::readFromJsonText(wordList, puzzle.category, table);
        SeededRandomSource random(puzzle.seed);
        LetterGrid grid = makeEmptyLetterGrid(puzzle.cells + 1);
        std::vector<WordObject> placed;
        GridGeneratorNew(random).populate(grid, table.wordsByLength, placed, table.minWordLength, table.maxWordLength,
                                          puzzle.cells, puzzle.cells);
        EXPECT_EQ(rowsOf(grid, puzzle.cells), puzzle.rows);
        EXPECT_EQ(wordsOf(placed), puzzle.words);
    }
}

} // namespace
