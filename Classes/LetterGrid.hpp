#pragma once

#include <string>
#include <vector>

/// The letter grid of one puzzle, indexed [x][y] (column from the left, row from the bottom).
/// It has `gridRow` columns of `gridRow` strings, one more per side than the puzzle has cells;
/// each cell is "" (no letter yet) or a string of exactly one byte.
using LetterGrid = std::vector<std::vector<std::string>>;

/// A grid of `gridRow` columns of `gridRow` empty strings; empty for a `gridRow` below 1.
[[nodiscard]] LetterGrid makeEmptyLetterGrid(int gridRow);
