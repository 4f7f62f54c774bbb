// The puzzle of the day: three dates pinned (category, size, letters and words), so that a
// change to the generator, the draws, the date function or the word list that would give players
// another puzzle than the one they shared shows here; and the rules of the choice over years.
#include "DailyPuzzle.hpp"

#include "LetterGrid.hpp"
#include "LevelInfo.hpp"
#include "Puzzle.hpp"
#include "PuzzleText.hpp"
#include "WordListReader.hpp"
#include "WordObject.hpp"
#include "WordTable.hpp"
#include "engine/core/AssetFiles.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using PuzzleText::rowsOf;
using PuzzleText::wordsOf;

struct PinnedDaily {
    CalendarDate date;
    std::uint32_t seed;
    const char* category;
    int cells;
    long dayNumber;
    std::vector<std::string> rows;
    std::vector<std::string> words;
};

TEST(DailyPuzzle, ThreePinnedDaysOfTheShippedWordList) {
    const PinnedDaily days[] = {
        {{2027, 1, 1},
         663091162U,
         "BRANDS",
         12,
         1,
         {"PAGMDCWFKLUT", "CRLZAXAJPHGU", "RWELQRIDADKC", "PRXVEOGQBBPZ", "TAHPOTWAXUTX", "ADNOHRUITNRH",
          "EMVAMLDNLSTY", "AGESSXKNPXNZ", "TBZGTOQMAGMI", "QBJSCRNKGLRR", "GTNHVAIIIJCS", "GNUSMASPCIJI"},
         {"LANDROVER 9,2 left_up", "PANASONIC 0,8 right_down", "HONDA 4,6 left", "SAMSUNG 6,0 left",
          "CADBURY 5,11 right_down", "INSTAGRAM 11,3 left_up", "SEGA 3,4 left", "KIA 7,2 left_down", "GAP 2,11 left",
          "NUTELLA 7,5 left_up", "DHL 9,9 up"}},
        {{2027, 1, 4},
         1893960298U,
         "SPORTS",
         8,
         4,
         {"TEKCIWEM", "EVNEHERD", "REKIRTSF", "TDDIDONC", "HIPARACR", "WMKARVSS", "UKCALTJH", "WESQUASH"},
         {"STRIKER 6,5 left", "SCORE 7,2 left_up", "UMPIRE 0,1 right_up", "DARTS 2,4 right_down", "WICKET 5,7 left",
          "KIT 2,2 left_up", "RACE 4,3 left_down", "SQUASH 2,0 right", "DASH 4,4 right_down"}},
        {{2027, 3, 14},
         834564039U,
         "MOVIES",
         10,
         73,
         {"SDOORCCOCO", "FROAHBKQXI", "EKERTRATSH", "RXGFSFKLUC", "AENILAROCC", "UKVXQYYEMO", "HNDISNLOPN",
          "XORILBAMBI", "YIONPOYIFP", "OZGKKBUCOO"},
         {"STARTREK 8,7 left", "CROODS 5,9 left", "PINOCCHIO 9,1 up", "HOOK 0,3 right_down", "OLIVER 5,1 left_up",
          "CORALINE 8,5 left", "RIO 2,2 left_down", "BAMBI 5,2 right", "COCO 6,9 right"}},
    };
    const std::string wordList =
        engine::AssetFiles(VT_RESOURCES_DIR).getStringFromFile(std::string(WordListReader::kWordListFile));
    ASSERT_FALSE(wordList.empty());
    for (const PinnedDaily& day : days) {
        SCOPED_TRACE(day.date.text());
        const DailyPuzzle::Choice choice = DailyPuzzle::forDate(day.date);
        EXPECT_EQ(choice.date, day.date);
        EXPECT_EQ(choice.seed, day.seed);
        EXPECT_EQ(choice.category, day.category);
        EXPECT_EQ(LevelInfo::categoryName(choice.levelNumber), day.category);
        EXPECT_EQ(choice.cellsPerSide, day.cells);
        EXPECT_EQ(DailyPuzzle::dayNumber(day.date), day.dayNumber);

        WordTable table;
        WordListReader::readFromJsonText(wordList, choice.category, table);
        Puzzle puzzle(choice.cellsPerSide + 1);
        DailyPuzzle::generate(choice, table, puzzle);
        EXPECT_EQ(rowsOf(puzzle.letterGrid(), choice.cellsPerSide), day.rows);
        EXPECT_EQ(wordsOf(puzzle.remainingWords()), day.words);

        // The same date again, from scratch, is the same puzzle.
        Puzzle again(choice.cellsPerSide + 1);
        DailyPuzzle::generate(DailyPuzzle::forDate(day.date), table, again);
        EXPECT_EQ(again.letterGrid(), puzzle.letterGrid());
        EXPECT_EQ(wordsOf(again.remainingWords()), wordsOf(puzzle.remainingWords()));
    }
}

TEST(DailyPuzzle, TheGridSizeFollowsTheWeekday) {
    // 2027-01-04 is a Monday.
    const int expected[] = {8, 9, 10, 11, 12, 12, 10};
    for (int week = 0; week < 3; ++week) {
        for (int day = 0; day < 7; ++day) {
            const CalendarDate date = CalendarDate{2027, 1, 4}.plusDays(week * 7 + day);
            EXPECT_EQ(DailyPuzzle::cellsPerSideFor(date), expected[day]) << date.text();
        }
    }
}

TEST(DailyPuzzle, EveryCategoryComesOnceEachTwentyFourDaysAndNeverTwoDaysRunning) {
    // Ten years from the first daily, and a year before it (dates before it still have a puzzle).
    const CalendarDate start = DailyPuzzle::kFirstDaily.plusDays(-24 * 16);
    int previous = 0;
    std::set<std::uint32_t> seeds;
    for (int cycle = 0; cycle < 16 + 152; ++cycle) {
        std::set<int> seen;
        for (int day = 0; day < 24; ++day) {
            const CalendarDate date = start.plusDays(cycle * 24 + day);
            const int category = DailyPuzzle::levelNumberFor(date);
            ASSERT_TRUE(LevelInfo::isValidCategoryNumber(category)) << date.text();
            ASSERT_NE(category, previous) << date.text() << " repeats the day before";
            seen.insert(category);
            previous = category;
            seeds.insert(DailyPuzzle::seedFor(date));
        }
        ASSERT_EQ(seen.size(), 24U) << "the cycle from " << start.plusDays(cycle * 24).text();
    }
    // No two days of those years share their letters' seed.
    EXPECT_EQ(seeds.size(), static_cast<std::size_t>((16 + 152) * 24));
}

TEST(DailyPuzzle, TheCalendarOffersTheLastThirtyDaysFromTheFirstDailyOn) {
    struct Case {
        CalendarDate today;
        std::size_t count;
        CalendarDate first;
    };
    const Case cases[] = {
        {{2027, 1, 1}, 1, {2027, 1, 1}},   {{2027, 1, 2}, 2, {2027, 1, 1}},    {{2027, 1, 30}, 30, {2027, 1, 1}},
        {{2027, 1, 31}, 30, {2027, 1, 2}}, {{2027, 3, 14}, 30, {2027, 2, 13}}, {{2026, 12, 31}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.text());
        const std::vector<CalendarDate> days = DailyPuzzle::calendarDays(c.today);
        ASSERT_EQ(days.size(), c.count);
        if (!days.empty()) {
            EXPECT_EQ(days.front(), c.first);
            EXPECT_EQ(days.back(), c.today);
        }
        for (const CalendarDate& day : days) {
            EXPECT_TRUE(DailyPuzzle::isPlayable(day, c.today)) << day.text();
        }
        EXPECT_FALSE(DailyPuzzle::isPlayable(c.today.plusDays(1), c.today)) << "tomorrow";
        EXPECT_FALSE(DailyPuzzle::isPlayable(c.today.plusDays(-30), c.today)) << "thirty days ago";
    }
    EXPECT_FALSE(DailyPuzzle::isPlayable({2026, 12, 31}, {2027, 1, 5})) << "before the first daily";
}

} // namespace
