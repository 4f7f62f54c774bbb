#include "DailyPuzzle.hpp"

#include "LevelInfo.hpp"
#include "Puzzle.hpp"
#include "SeededRandomSource.hpp"
#include "UniformInt.hpp"

#include <array>
#include <cstddef>
#include <numeric>
#include <random>
#include <utility>

namespace {

// Keep apart the seeds of the letters and of the category cycles.
constexpr std::uint32_t kLetterSalt = 0x5645'4B41U;
constexpr std::uint32_t kCycleSalt = 0x544F'4C4DU;

// Grid sizes by weekday, Monday first.
constexpr std::array<int, 7> kCellsByWeekday = {8, 9, 10, 11, 12, 12, 10};

constexpr long kCycleDays = LevelInfo::kCategoryCount;

using CategoryOrder = std::array<int, LevelInfo::kCategoryCount>;

// MurmurHash3's 32-bit finaliser: every input bit reaches every output bit.
std::uint32_t mix(std::uint32_t value) {
    value ^= value >> 16U;
    value *= 0x85EB'CA6BU;
    value ^= value >> 13U;
    value *= 0xC2B2'AE35U;
    value ^= value >> 16U;
    return value;
}

long floorDivide(long value, long divisor) {
    return (value >= 0 ? value : value - divisor + 1) / divisor;
}

// The categories of one cycle in the order drawn for it, before the turn-of-cycle fix.
CategoryOrder drawnOrder(long cycle) {
    CategoryOrder order{};
    std::iota(order.begin(), order.end(), 1);
    std::mt19937 generator(mix(static_cast<std::uint32_t>(cycle) ^ kCycleSalt));
    // Fisher-Yates from the end, each draw through the game's own uniform mapping.
    for (std::size_t i = order.size() - 1; i > 0; --i) {
        const std::size_t j = UniformInt::index(i + 1, generator);
        std::swap(order[i], order[j]);
    }
    return order;
}

// The order of a cycle as played: when it would open with the category the cycle before closed
// with, its first two swap (the last place, which the next cycle looks at, never moves).
CategoryOrder cycleOrder(long cycle) {
    CategoryOrder order = drawnOrder(cycle);
    if (order.front() == drawnOrder(cycle - 1).back()) {
        std::swap(order[0], order[1]);
    }
    return order;
}

} // namespace

DailyPuzzle::Choice DailyPuzzle::forDate(CalendarDate date) {
    Choice choice;
    choice.date = date;
    choice.seed = seedFor(date);
    choice.levelNumber = levelNumberFor(date);
    choice.category = LevelInfo::categoryName(choice.levelNumber);
    choice.cellsPerSide = cellsPerSideFor(date);
    return choice;
}

std::uint32_t DailyPuzzle::seedFor(CalendarDate date) {
    const auto number = static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day);
    return mix(number ^ kLetterSalt);
}

int DailyPuzzle::levelNumberFor(CalendarDate date) {
    const long index = date.daysSince(kFirstDaily);
    const long cycle = floorDivide(index, kCycleDays);
    return cycleOrder(cycle)[static_cast<std::size_t>(index - cycle * kCycleDays)];
}

int DailyPuzzle::cellsPerSideFor(CalendarDate date) {
    return kCellsByWeekday[static_cast<std::size_t>(date.weekday())];
}

long DailyPuzzle::dayNumber(CalendarDate date) {
    return date.daysSince(kFirstDaily) + 1;
}

std::vector<CalendarDate> DailyPuzzle::calendarDays(CalendarDate today) {
    std::vector<CalendarDate> days;
    for (long back = kCalendarDays - 1; back >= 0; --back) {
        const CalendarDate day = today.plusDays(-back);
        if (day >= kFirstDaily) {
            days.push_back(day);
        }
    }
    return days;
}

bool DailyPuzzle::isPlayable(CalendarDate date, CalendarDate today) {
    const long back = today.daysSince(date);
    return date >= kFirstDaily && back >= 0 && back < kCalendarDays;
}

void DailyPuzzle::generate(const Choice& choice, const WordTable& table, Puzzle& puzzle) {
    SeededRandomSource random(choice.seed);
    puzzle.generate(table, random);
}
