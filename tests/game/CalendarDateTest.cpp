#include "CalendarDate.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(CalendarDate, ParsesOnlyRealDatesWrittenAsYearMonthDay) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> expected;
    };
    const Case cases[] = {
        {"2027-01-01", CalendarDate{2027, 1, 1}},
        {"2028-02-29", CalendarDate{2028, 2, 29}},
        {"2000-02-29", CalendarDate{2000, 2, 29}},
        {"0001-01-01", CalendarDate{1, 1, 1}},
        {"9999-12-31", CalendarDate{9999, 12, 31}},
        {"2027-02-29", std::nullopt}, // not a leap year
        {"1900-02-29", std::nullopt}, // a century that is not
        {"2027-04-31", std::nullopt},
        {"2027-13-01", std::nullopt},
        {"2027-00-10", std::nullopt},
        {"2027-01-00", std::nullopt},
        {"0000-06-01", std::nullopt},
        {"2027-1-01", std::nullopt},
        {"27-01-01", std::nullopt},
        {"2027/01/01", std::nullopt},
        {"2027-01-01 ", std::nullopt},
        {" 2027-01-01", std::nullopt},
        {"+027-01-01", std::nullopt},
        {"2027-0a-01", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<CalendarDate> parsed = CalendarDate::parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        if (parsed) {
            EXPECT_EQ(*parsed, *c.expected);
            EXPECT_EQ(parsed->text(), c.text);
        }
    }
}

TEST(CalendarDate, DayNumbersCountFromTheFirstOfJanuary1970BothWays) {
    struct Case {
        CalendarDate date;
        long dayNumber;
        CalendarDate::Weekday weekday;
    };
    using W = CalendarDate::Weekday;
    const Case cases[] = {
        {{1970, 1, 1}, 0, W::Thursday},     {{1969, 12, 31}, -1, W::Wednesday}, {{2000, 3, 1}, 11017, W::Wednesday},
        {{2027, 1, 1}, 20819, W::Friday},   {{2027, 1, 4}, 20822, W::Monday},   {{2027, 3, 14}, 20891, W::Sunday},
        {{2028, 2, 29}, 21243, W::Tuesday}, {{1, 1, 1}, -719162, W::Monday},    {{9999, 12, 31}, 2932896, W::Friday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.text());
        EXPECT_EQ(c.date.dayNumber(), c.dayNumber);
        EXPECT_EQ(c.date.weekday(), c.weekday);
        EXPECT_EQ(CalendarDate::fromDayNumber(c.dayNumber), c.date);
    }
}

TEST(CalendarDate, AddingDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        CalendarDate from;
        long days;
        CalendarDate to;
    };
    const Case cases[] = {
        {{2027, 1, 31}, 1, {2027, 2, 1}},    {{2027, 2, 28}, 1, {2027, 3, 1}},   {{2028, 2, 28}, 1, {2028, 2, 29}},
        {{2027, 12, 31}, 1, {2028, 1, 1}},   {{2027, 1, 1}, -1, {2026, 12, 31}}, {{2027, 1, 10}, -29, {2026, 12, 12}},
        {{2027, 3, 1}, -1, {2027, 2, 28}},   {{2027, 1, 1}, 365, {2028, 1, 1}},  {{2028, 1, 1}, 366, {2029, 1, 1}},
        {{9999, 12, 31}, 5, {9999, 12, 31}}, // clamped to the last day
        {{1, 1, 1}, -5, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.text() + " + " + std::to_string(c.days));
        EXPECT_EQ(c.from.plusDays(c.days), c.to);
    }
    EXPECT_EQ((CalendarDate{2027, 1, 2}).daysSince({2026, 12, 3}), 30);
    EXPECT_EQ((CalendarDate{2026, 12, 3}).daysSince({2027, 1, 2}), -30);
}

TEST(CalendarDate, EveryDayOfFourHundredYearsRoundTripsAndFollowsTheDayBefore) {
    // Four hundred years are the whole cycle of the calendar's leap rules.
    CalendarDate previous = CalendarDate::fromDayNumber(CalendarDate{2000, 1, 1}.dayNumber() - 1);
    for (long day = CalendarDate{2000, 1, 1}.dayNumber(); day < CalendarDate{2400, 1, 1}.dayNumber(); ++day) {
        const CalendarDate date = CalendarDate::fromDayNumber(day);
        ASSERT_TRUE(date.isValid()) << day;
        ASSERT_EQ(date.dayNumber(), day);
        ASSERT_LT(previous, date);
        const bool nextDay = date.day == previous.day + 1 && date.month == previous.month;
        const bool nextMonth =
            date.day == 1 && previous.day == CalendarDate::daysInMonth(previous.year, previous.month);
        ASSERT_TRUE(nextDay || nextMonth) << previous.text() << " then " << date.text();
        previous = date;
    }
}

} // namespace
