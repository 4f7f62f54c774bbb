#include "DurationText.hpp"

#include <algorithm>
#include <cstdio>

std::string DurationText::of(int seconds) {
    const int total = std::max(0, seconds);
    const int hours = total / 3600;
    const int minutes = total / 60 % 60;
    const int rest = total % 60;
    char buffer[32];
    if (hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", hours, minutes, rest);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d:%02d", minutes, rest);
    }
    return buffer;
}
