#include "LetterGrid.hpp"

#include <cstddef>

LetterGrid makeEmptyLetterGrid(int gridRow) {
    if (gridRow < 1) {
        return {};
    }
    const auto side = static_cast<std::size_t>(gridRow);
    return LetterGrid(side, std::vector<std::string>(side));
}
