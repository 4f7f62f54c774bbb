#include "LetterGrid.hpp"

#include <cstddef>

LetterGrid makeEmptyLetterGrid(int gridRow) {
    if (gridRow < 1) {
        return {};
    }
    const auto side = static_cast<std::size_t>(gridRow);
    // Parentheses make it plainly the count-and-value constructor, not a list of two elements.
    return LetterGrid(side, std::vector<std::string>(side)); // NOLINT(modernize-return-braced-init-list)
}
