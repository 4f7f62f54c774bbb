#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A day of the proleptic Gregorian calendar, years 1 to 9999: what the puzzle of the day is a
/// puzzle of. A plain value; written and read as "YYYY-MM-DD".
struct CalendarDate {
    /// Monday is 0, Sunday 6.
    enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

    static constexpr int kFirstYear = 1;
    static constexpr int kLastYear = 9999;

    int year = 1970;
    int month = 1;
    int day = 1;

    /// The date "YYYY-MM-DD" names: exactly four, two and two digits with dashes between, a
    /// month 1 to 12 and a day that month has (29 February only in a leap year). None otherwise.
    [[nodiscard]] static std::optional<CalendarDate> parse(std::string_view text);
    /// The date `days` days after 1970-01-01 (before it for negative `days`), clamped to the
    /// years 1 to 9999.
    [[nodiscard]] static CalendarDate fromDayNumber(long days);

    /// Whether the fields name a real date of the years 1 to 9999.
    [[nodiscard]] bool isValid() const;
    /// "YYYY-MM-DD", zero-padded.
    [[nodiscard]] std::string text() const;
    /// For people: "Saturday 2 January 2027".
    [[nodiscard]] std::string longText() const;
    /// Days since 1970-01-01: 0 for that day, negative before it.
    [[nodiscard]] long dayNumber() const;
    [[nodiscard]] Weekday weekday() const;
    /// The date `days` days later (earlier when negative).
    [[nodiscard]] CalendarDate plusDays(long days) const;
    /// Days from `earlier` to this date: 1 for the next day, negative when `earlier` is later.
    [[nodiscard]] long daysSince(const CalendarDate& earlier) const;

    /// The days of `month` (1 to 12) in `year`; 0 for another month.
    [[nodiscard]] static int daysInMonth(int year, int month);
    [[nodiscard]] static bool isLeapYear(int year);
    /// "January" to "December"; "" for another month.
    [[nodiscard]] static std::string monthName(int month);
    /// "Jan" to "Dec"; "" for another month.
    [[nodiscard]] static std::string monthAbbreviation(int month);
    /// "Monday" to "Sunday".
    [[nodiscard]] static std::string weekdayName(Weekday weekday);
};

[[nodiscard]] bool operator==(const CalendarDate& a, const CalendarDate& b);
[[nodiscard]] bool operator!=(const CalendarDate& a, const CalendarDate& b);
[[nodiscard]] bool operator<(const CalendarDate& a, const CalendarDate& b);
[[nodiscard]] bool operator<=(const CalendarDate& a, const CalendarDate& b);
[[nodiscard]] bool operator>(const CalendarDate& a, const CalendarDate& b);
[[nodiscard]] bool operator>=(const CalendarDate& a, const CalendarDate& b);
