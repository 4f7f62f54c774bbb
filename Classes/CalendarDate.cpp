#include "CalendarDate.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <tuple>

namespace {

// Howard Hinnant's days-from-civil and civil-from-days: exact over the whole range, with no
// table and no time zone.
constexpr long kDaysPerEra = 146097;
constexpr long kUnixEpochFromEraStart = 719468;

long floorDivide(long value, long divisor) {
    return (value >= 0 ? value : value - divisor + 1) / divisor;
}

std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<CalendarDate> CalendarDate::parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = digits(text.substr(0, 4));
    const std::optional<int> month = digits(text.substr(5, 2));
    const std::optional<int> day = digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const CalendarDate date{*year, *month, *day};
    return date.isValid() ? std::optional<CalendarDate>(date) : std::nullopt;
}

CalendarDate CalendarDate::fromDayNumber(long days) {
    const long first = CalendarDate{kFirstYear, 1, 1}.dayNumber();
    const long last = CalendarDate{kLastYear, 12, 31}.dayNumber();
    const long z = std::clamp(days, first, last) + kUnixEpochFromEraStart;
    const long era = floorDivide(z, kDaysPerEra);
    const long dayOfEra = z - era * kDaysPerEra;
    const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153;
    const long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

bool CalendarDate::isValid() const {
    return year >= kFirstYear && year <= kLastYear && day >= 1 && day <= daysInMonth(year, month);
}

std::string CalendarDate::text() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::string CalendarDate::longText() const {
    return weekdayName(weekday()) + " " + std::to_string(day) + " " + monthName(month) + " " + std::to_string(year);
}

long CalendarDate::dayNumber() const {
    const long y = static_cast<long>(year) - (month <= 2 ? 1 : 0);
    const long era = floorDivide(y, 400);
    const long yearOfEra = y - era * 400;
    const long shiftedMonth = month > 2 ? month - 3 : month + 9;
    const long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kUnixEpochFromEraStart;
}

CalendarDate::Weekday CalendarDate::weekday() const {
    // 1970-01-01 was a Thursday.
    const long fromMonday = floorDivide(dayNumber() + 3, 7);
    return static_cast<Weekday>(dayNumber() + 3 - fromMonday * 7);
}

CalendarDate CalendarDate::plusDays(long days) const {
    return fromDayNumber(dayNumber() + days);
}

long CalendarDate::daysSince(const CalendarDate& earlier) const {
    return dayNumber() - earlier.dayNumber();
}

int CalendarDate::daysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

bool CalendarDate::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::string CalendarDate::monthName(int month) {
    static constexpr std::array<const char*, 12> kNames = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
    if (month < 1 || month > 12) {
        return {};
    }
    return kNames[static_cast<std::size_t>(month - 1)];
}

std::string CalendarDate::monthAbbreviation(int month) {
    return monthName(month).substr(0, 3);
}

std::string CalendarDate::weekdayName(Weekday weekday) {
    static constexpr std::array<const char*, 7> kNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                          "Friday", "Saturday", "Sunday"};
    return kNames[static_cast<std::size_t>(weekday)];
}

bool operator==(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) == std::tie(b.year, b.month, b.day);
}

bool operator!=(const CalendarDate& a, const CalendarDate& b) {
    return !(a == b);
}

bool operator<(const CalendarDate& a, const CalendarDate& b) {
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

bool operator<=(const CalendarDate& a, const CalendarDate& b) {
    return !(b < a);
}

bool operator>(const CalendarDate& a, const CalendarDate& b) {
    return b < a;
}

bool operator>=(const CalendarDate& a, const CalendarDate& b) {
    return !(a < b);
}
