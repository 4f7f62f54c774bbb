#pragma once

#include "CalendarDate.hpp"
#include "WordTable.hpp"

#include <cstdint>
#include <string>
#include <vector>

class Puzzle;

/// The puzzle of the day: one per calendar date, the same for every player on every build. Its
/// category, grid size and letters are a pure function of the date and the word list, through
/// functions of our own (no standard-library distribution, no clock, no network):
/// - the seed is a fixed 32-bit mix of the date's YYYYMMDD number;
/// - the categories come in cycles of 24 days from the first daily, each cycle every category
///   once in an order drawn from the cycle's own seed, and never the same category two days
///   running across the turn of a cycle;
/// - the grid size follows the weekday: 8 x 8 on Monday rising to 12 x 12 on Friday, 12 x 12 on
///   Saturday and 10 x 10 on Sunday;
/// - the letters are GridGeneratorNew's from a SeededRandomSource of the seed.
class DailyPuzzle {
public:
    /// The first puzzle of the day, number 1.
    static constexpr CalendarDate kFirstDaily{2027, 1, 1};
    /// How many days back the calendar offers, today included.
    static constexpr int kCalendarDays = 30;

    /// What the puzzle of one date is.
    struct Choice {
        CalendarDate date;
        std::uint32_t seed = 0;
        /// The category's number, 1 to 24, and its name.
        int levelNumber = 0;
        std::string category;
        int cellsPerSide = 0;
    };

    [[nodiscard]] static Choice forDate(CalendarDate date);
    [[nodiscard]] static std::uint32_t seedFor(CalendarDate date);
    [[nodiscard]] static int levelNumberFor(CalendarDate date);
    [[nodiscard]] static int cellsPerSideFor(CalendarDate date);
    /// The date's number in the series: 1 for kFirstDaily, counting up one a day (0 and below
    /// before it).
    [[nodiscard]] static long dayNumber(CalendarDate date);

    /// The dates the calendar offers on `today`: the last kCalendarDays days up to today, none
    /// before kFirstDaily, newest last.
    [[nodiscard]] static std::vector<CalendarDate> calendarDays(CalendarDate today);
    /// Whether `date` is one of calendarDays(today).
    [[nodiscard]] static bool isPlayable(CalendarDate date, CalendarDate today);

    /// Makes `puzzle` (new, of choice.cellsPerSide + 1 lines per side) the puzzle of `choice`,
    /// drawn from `table`, the words of choice.category: the game screen's daily and the pinned
    /// days alike.
    static void generate(const Choice& choice, const WordTable& table, Puzzle& puzzle);
};
