#pragma once

#include <string>

/// Durations as the statistics and the share text show them.
class DurationText {
public:
    /// "m:ss" ("0:07", "2:13"); "h:mm:ss" from an hour on; below 0 as "0:00".
    [[nodiscard]] static std::string of(int seconds);
};
