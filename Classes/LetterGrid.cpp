#include "LetterGrid.hpp"

#include <algorithm>
#include <cstddef>

LetterGrid makeEmptyLetterGrid(int gridRow) {
    if (gridRow < 1) {
        return {};
    }
    const auto side = static_cast<std::size_t>(gridRow);
    // Parentheses make it plainly the count-and-value constructor, not a list of two elements.
    return LetterGrid(side, std::vector<std::string>(side)); // NOLINT(modernize-return-braced-init-list)
}

bool letterGridCovers(const LetterGrid& letterGrid, int xCount, int yCount) {
    if (xCount < 1 || yCount < 1 || letterGrid.size() < static_cast<std::size_t>(xCount)) {
        return false;
    }
    return std::all_of(
        letterGrid.begin(), letterGrid.begin() + xCount,
        [yCount](const std::vector<std::string>& column) { return column.size() >= static_cast<std::size_t>(yCount); });
}
