#include "GridSizeModes.hpp"

#include <cstddef>

namespace {

constexpr std::array<GridSizeMode, GridSizeModes::kCount> kModes{{
    {"Grid-5", 5, 6, 2},
    {"Grid-6", 6, 7, 2},
    {"Grid-7", 7, 8, 2},
    {"Grid-8", 8, 9, 3},
    {"Grid-9", 9, 10, 3},
    {"Grid-10", 10, 11, 3},
    {"Grid-11", 11, 12, 3},
    {"Grid-12", 12, 13, 4},
}};

} // namespace

const std::array<GridSizeMode, GridSizeModes::kCount>& GridSizeModes::all() {
    return kModes;
}

std::optional<GridSizeMode> GridSizeModes::forMode(std::string_view mode) {
    for (const GridSizeMode& entry : kModes) {
        if (entry.mode == mode) {
            return entry;
        }
    }
    return std::nullopt;
}

std::optional<GridSizeMode> GridSizeModes::forCellsPerSide(int cellsPerSide) {
    if (cellsPerSide < kSmallestCellsPerSide || cellsPerSide > kLargestCellsPerSide) {
        return std::nullopt;
    }
    return kModes[static_cast<std::size_t>(cellsPerSide - kSmallestCellsPerSide)];
}

GridSizeMode GridSizeModes::next(const GridSizeMode& mode) {
    const std::optional<GridSizeMode> following = forCellsPerSide(mode.cellsPerSide + 1);
    return following ? *following : kModes.front();
}

std::string GridSizeModes::modeName(int cellsPerSide) {
    return "Grid-" + std::to_string(cellsPerSide);
}

bool GridSizeModes::isValidGridRow(int gridRow) {
    return gridRow >= kSmallestCellsPerSide + 1 && gridRow <= kLargestCellsPerSide + 1;
}

int GridSizeModes::gridRowOrDefault(int storedGridRow) {
    return isValidGridRow(storedGridRow) ? storedGridRow : kDefaultGridRow;
}
