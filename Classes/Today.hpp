#pragma once

#include "CalendarDate.hpp"

#include <functional>
#include <optional>

/// The local calendar date the game goes by: the device's own (its clock and time zone), or a
/// date fixed at start (`--today`, the page's `today=` flag, a test). The puzzle of the day, the
/// calendar of the last days and the daily streak all read it here. Main thread only.
class Today {
public:
    /// Where the date comes from when none is fixed.
    using Source = std::function<CalendarDate()>;

    /// The one instance, made on first use following the device. An allocation failure ends
    /// the process with "FATAL: Not enough memory".
    [[nodiscard]] static Today* getInstance();
    /// The device's local date now (the C library's local time).
    [[nodiscard]] static CalendarDate deviceDate();

    /// Follows `source`, the device's local date when empty.
    explicit Today(Source source = {});

    /// Today's date: the fixed one, else what the source says now.
    [[nodiscard]] CalendarDate date() const;
    /// From now on every day is `date`.
    void fix(CalendarDate date);
    /// Back to following the source.
    void follow();
    /// The date fixed, if one is.
    [[nodiscard]] const std::optional<CalendarDate>& fixedDate() const;

private:
    Source m_source;
    std::optional<CalendarDate> m_fixed;
};
