#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The step from one letter's cell to the next along a direction, in cells.
struct CellStep {
    int dx = 0;
    int dy = 0;
};

/// The eight directions a word runs in: index 0..7, name and step.
///   0 "left" (-1, 0), 1 "right" (+1, 0), 2 "up" (0, +1), 3 "down" (0, -1),
///   4 "left_up" (-1, +1), 5 "left_down" (-1, -1), 6 "right_up" (+1, +1), 7 "right_down" (+1, -1).
/// "up" is towards higher rows. Names compare as exact, case-sensitive strings.
class WordDirection {
public:
    static constexpr int kCount = 8;

    /// The name of a direction index; "" for any index outside 0..7.
    [[nodiscard]] static std::string nameForIndex(int index);
    /// The index of a direction name, or none for any other text.
    [[nodiscard]] static std::optional<int> indexForName(std::string_view name);
    /// The step of a direction index; (0, 0) for any index outside 0..7.
    [[nodiscard]] static CellStep stepForIndex(int index);
    /// The step of a direction name, or none for any other text.
    [[nodiscard]] static std::optional<CellStep> stepForName(std::string_view name);
};
