#pragma once

#include "SettingsKeys.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

/// One grid size the player can choose.
struct GridSizeMode {
    /// "Grid-5" .. "Grid-12", as stored under "level-mode".
    std::string_view mode;
    /// Cells per side, N.
    int cellsPerSide = 0;
    /// Grid lines per side, N + 1, as stored under "gridsize".
    int gridRow = 0;
    /// Minutes on a full clock, as stored under "current-level-max-time".
    int maxTimeMinutes = 0;
};

/// The table of grid-size modes "Grid-5" to "Grid-12", in play order, and look-ups into it.
class GridSizeModes {
public:
    static constexpr int kSmallestCellsPerSide = 5;
    static constexpr int kLargestCellsPerSide = 12;
    static constexpr int kCount = kLargestCellsPerSide - kSmallestCellsPerSide + 1;
    /// The "gridsize" a reader falls back to when none was stored (a 10 x 10 grid).
    static constexpr int kDefaultGridRow = SettingsKeys::kDefaultGridSize;
    /// The mode a reader falls back to when none was stored.
    static constexpr std::string_view kDefaultMode = SettingsKeys::kDefaultLevelMode;

    /// All eight modes, "Grid-5" first.
    [[nodiscard]] static const std::array<GridSizeMode, kCount>& all();
    /// The mode with this exact name, or none.
    [[nodiscard]] static std::optional<GridSizeMode> forMode(std::string_view mode);
    /// The mode for N cells per side (5..12), or none.
    [[nodiscard]] static std::optional<GridSizeMode> forCellsPerSide(int cellsPerSide);
    /// The mode played after this one: "Grid-12" is followed by "Grid-5".
    [[nodiscard]] static GridSizeMode next(const GridSizeMode& mode);
    /// "Grid-" followed by N in decimal, for any N (no range check: key formation only).
    [[nodiscard]] static std::string modeName(int cellsPerSide);
    /// Whether a stored "gridsize" or "grid_size" value is one the game can lay out (6..13).
    [[nodiscard]] static bool isValidGridRow(int gridRow);
    /// The stored grid line count when it is valid, otherwise kDefaultGridRow.
    [[nodiscard]] static int gridRowOrDefault(int storedGridRow);
};
