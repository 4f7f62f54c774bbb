// The values behind the ways to play: the relaxed clock, the pointer of tap to select and the
// keyboard, a line chosen by its ends, what the game screen says, and the colours of the themes.
#include "Countdown.hpp"
#include "GameScreenAccess.hpp"
#include "GameTestFixture.hpp"
#include "GridPointer.hpp"
#include "PlayOptions.hpp"
#include "Puzzle.hpp"
#include "PuzzleRecord.hpp"
#include "Stopwatch.hpp"
#include "Theme.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Stopwatch, CountsUpHeldOrNotAndShowsMinutesAndSeconds) {
    struct Case {
        int start;
        int ticks;
        bool held;
        const char* shown;
    };
    const Case cases[] = {{0, 0, false, "00 : 00"},   {0, 59, false, "00 : 59"},  {0, 60, false, "01 : 00"},
                          {125, 1, false, "02 : 06"}, {125, 10, true, "02 : 05"}, {-40, 3, false, "00 : 03"}};
    for (const Case& c : cases) {
        Stopwatch clock(c.start);
        clock.setPaused(c.held);
        for (int i = 0; i < c.ticks; ++i) {
            clock.tick();
        }
        EXPECT_EQ(clock.text(), c.shown) << c.start << " + " << c.ticks;
    }
    Stopwatch longest(INT_MAX);
    longest.tick();
    EXPECT_EQ(longest.elapsedSeconds(), INT_MAX) << "it stops rather than wrapping round";
}

TEST(GridPointer, TapsMarkUnmarkMoveAndChooseALine) {
    struct Step {
        engine::Vec2 cell;
        GridPointer::Outcome outcome;
    };
    GridPointer pointer(5);
    const Step steps[] = {
        {{1, 1}, GridPointer::Outcome::Marked}, {{1, 1}, GridPointer::Outcome::Unmarked},
        {{1, 1}, GridPointer::Outcome::Marked}, {{2, 3}, GridPointer::Outcome::Moved},
        {{4, 1}, GridPointer::Outcome::Line},   {{0, 0}, GridPointer::Outcome::Marked},
        {{0, 4}, GridPointer::Outcome::Line},   {{3, 3}, GridPointer::Outcome::Marked},
        {{0, 0}, GridPointer::Outcome::Line},
    };
    for (const Step& step : steps) {
        const GridPointer::Tap tap = pointer.tap(step.cell);
        EXPECT_EQ(tap.outcome, step.outcome) << step.cell.x << ", " << step.cell.y;
    }
    pointer.tap({2, 2});
    const GridPointer::Tap line = pointer.tap({4, 0});
    EXPECT_EQ(line.first, (engine::Vec2{2, 2}));
    EXPECT_EQ(line.last, (engine::Vec2{4, 0}));
    EXPECT_FALSE(pointer.mark().has_value());
}

TEST(GridPointer, TheCursorStartsAtTheBottomLeftAndStaysOnTheGrid) {
    GridPointer pointer(5);
    EXPECT_FALSE(pointer.isCursorShown());
    pointer.moveCursor(-1, -1);
    EXPECT_TRUE(pointer.isCursorShown());
    EXPECT_EQ(pointer.cursor(), (engine::Vec2{0, 0}));
    pointer.moveCursor(7, 3);
    EXPECT_EQ(pointer.cursor(), (engine::Vec2{4, 3}));
    pointer.moveCursor(0, 9);
    EXPECT_EQ(pointer.cursor(), (engine::Vec2{4, 4}));
}

// The test grid of GameTestFixture (CAT along the bottom row, BEE up the diagonal from (0, 1)),
// restored from a record.
Puzzle animalPuzzle(Countdown clock) {
    engine::MemorySettingsStore store;
    PuzzleRecord::writePuzzleDataToSettingsStore(store, 1, "Grid-5", 6, 2.0f, 0.0f, GameTestFixture::animalWords(), {},
                                                 GameTestFixture::animalGrid());
    Puzzle puzzle(6, clock);
    EXPECT_TRUE(puzzle.restore(store, 1, "Grid-5"));
    return puzzle;
}

TEST(Puzzle, ALineChosenByItsEndsIsMatchedAsADragOverIt) {
    struct Case {
        const char* name;
        engine::Vec2 first;
        engine::Vec2 last;
        bool made;
        const char* found;
    };
    const Case cases[] = {
        {"a row", {0, 0}, {2, 0}, true, "CAT"},
        {"a diagonal", {0, 1}, {2, 3}, true, "BEE"},
        {"a column downwards", {0, 4}, {0, 2}, true, "HEN"},
        {"backwards", {2, 0}, {0, 0}, true, ""},
        {"on no line", {0, 0}, {1, 2}, false, ""},
        {"one letter", {0, 0}, {0, 0}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Puzzle puzzle = animalPuzzle(Countdown::fromSecondsLeft(0, 2));
        const Puzzle::LinePick pick = puzzle.selectLine(c.first, c.last);
        EXPECT_EQ(pick.made, c.made);
        EXPECT_EQ(pick.found ? pick.found->word : "", c.found);
        EXPECT_EQ(puzzle.foundWords().size(), std::string(c.found).empty() ? 0u : 1u);
        EXPECT_FALSE(puzzle.touchBegan()) << "the selection is over";
        if (pick.made && !std::string(c.found).empty()) {
            EXPECT_EQ(pick.line.end, c.last) << "the band ends on the last letter";
        }
    }
    // Out of time nothing is chosen, as no drag can start.
    Countdown spent = Countdown::fromSecondsLeft(1, 2);
    spent.tick();
    Puzzle late = animalPuzzle(spent);
    EXPECT_FALSE(late.selectLine({0, 0}, {2, 0}).made);
    EXPECT_TRUE(late.foundWords().empty());
}

TEST(Puzzle, RelaxedPlayCountsUpAndStoresItsClockBesideTheRecord) {
    Puzzle puzzle = animalPuzzle(Countdown::fromSecondsLeft(90, 2));
    puzzle.playRelaxed(Stopwatch(30));
    puzzle.stopwatch().tick();
    engine::MemorySettingsStore store;
    puzzle.store(store, 1, "Grid-5");
    EXPECT_EQ(Puzzle::storedElapsed(store, 1, "Grid-5"), 31);
    // The countdown's time left goes in the record as it came.
    EXPECT_EQ(store.getIntegerForKey("Level-1-Grid-5-time", -1), 90);
    EXPECT_EQ(Puzzle::storedElapsed(store, 2, "Grid-5"), 0);
}

TEST(GameScreenAccess, TheWordsTheScreenSays) {
    EXPECT_EQ(GameScreenAccess::found("TIGER", 4), "Found TIGER, 4 left");
    EXPECT_EQ(GameScreenAccess::hint("TIGER", 1, 3, 4), "Hint: TIGER, letter 2, row 3, column 4");
    EXPECT_EQ(GameScreenAccess::wordList({{"COW", {0, 0}, "right"}, {"DOG", {0, 1}, "up"}}), "Words to find: COW, DOG");
    EXPECT_EQ(GameScreenAccess::wordList({}), "Every word found");
    EXPECT_EQ(GameScreenAccess::cell("E", true, true), "E, found, marked");
    EXPECT_EQ(GameScreenAccess::clock("01 : 58", false), "Time left 01 : 58");
    EXPECT_EQ(GameScreenAccess::clock("00 : 12", true), "Time played 00 : 12");
}

TEST(GameScreenAccess, TheClockSpeaksAtEachWholeMinuteAndAtTenSeconds) {
    struct Case {
        int secondsLeft;
        std::optional<std::string> said;
    };
    // The clock after one tick from secondsLeft + 1.
    const Case cases[] = {{120, "2 minutes left"}, {60, "1 minute left"},   {59, std::nullopt},
                          {11, std::nullopt},      {10, "10 seconds left"}, {9, std::nullopt}};
    for (const Case& c : cases) {
        Countdown clock = Countdown::fromSecondsLeft(c.secondsLeft + 1, 2);
        clock.tick();
        EXPECT_EQ(GameScreenAccess::countdownNews(clock), c.said) << c.secondsLeft;
    }
    Countdown out = Countdown::fromSecondsLeft(1, 2);
    out.tick();
    EXPECT_EQ(GameScreenAccess::countdownNews(out), std::nullopt) << "running out is the alert's to say";
    EXPECT_EQ(GameScreenAccess::stopwatchNews(Stopwatch(60)), std::optional<std::string>("1 minute played"));
    EXPECT_EQ(GameScreenAccess::stopwatchNews(Stopwatch(120)), std::optional<std::string>("2 minutes played"));
    EXPECT_EQ(GameScreenAccess::stopwatchNews(Stopwatch(61)), std::nullopt);
    EXPECT_EQ(GameScreenAccess::stopwatchNews(Stopwatch(0)), std::nullopt);
}

// WCAG 2 relative luminance and contrast of colours in 0..1.
double luminance(double r, double g, double b) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// `over` seen through `fill` at its alpha.
double blended(double over, double fill, double alpha) {
    return over * (1.0 - alpha) + fill * alpha;
}

TEST(Theme, LettersUnderEveryFoundBandStayAtFourAndAHalfToOne) {
    struct Look {
        bool dark;
        bool highContrast;
    };
    for (const Look look : {Look{false, true}, Look{true, false}, Look{true, true}}) {
        {
            const bool dark = look.dark;
            const bool highContrast = look.highContrast;
            PlayOptions options;
            options.set(PlayOptions::Option::DarkTheme, dark);
            options.set(PlayOptions::Option::HighContrast, highContrast);
            const Theme theme(options);
            const engine::Color4F grid = theme.gridBackdrop();
            const engine::Color4B letter = theme.letterColour();
            for (std::size_t i = 0; i < Theme::kBandColourCount; ++i) {
                const engine::Color4F band = theme.foundFill(i);
                // The band is drawn over the grid and its letter: both seen through its fill.
                const double background = luminance(blended(grid.r, band.r, band.a), blended(grid.g, band.g, band.a),
                                                    blended(grid.b, band.b, band.a));
                const double text =
                    luminance(blended(letter.r / 255.0, band.r, band.a), blended(letter.g / 255.0, band.g, band.a),
                              blended(letter.b / 255.0, band.b, band.a));
                EXPECT_GE(contrast(background, text), 4.5)
                    << (dark ? "dark " : "") << (highContrast ? "high contrast " : "") << i;
            }
        }
    }
}

TEST(Theme, HighContrastTellsFoundWordsApartByColourAndTheDragByItsDashes) {
    PlayOptions options;
    options.set(PlayOptions::Option::HighContrast, true);
    const Theme theme(options);
    for (std::size_t i = 0; i + 1 < Theme::kBandColourCount; ++i) {
        EXPECT_NE(theme.foundFill(i), theme.foundFill(i + 1));
    }
    EXPECT_EQ(theme.foundFill(0), theme.foundFill(Theme::kBandColourCount)) << "the colours cycle";
    EXPECT_TRUE(theme.dashedSelection());
    EXPECT_FALSE(Theme().dashedSelection());
    // The game's own look is as it was: red bands, turquoise restored ones, grey outlines.
    EXPECT_EQ(Theme().foundFill(3), (engine::Color4F{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(Theme().restoredFill(0), (engine::Color4F{22.0f / 255.0f, 246.0f / 255.0f, 222.0f / 255.0f, 0.5f}));
    EXPECT_EQ(Theme().screenColour(), (engine::Color4B{255, 255, 255, 240}));
    EXPECT_FLOAT_EQ(Theme().textScale(), 1.0f);
}

} // namespace
