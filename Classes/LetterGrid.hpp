#pragma once

#include <string>
#include <vector>

/// The letter grid of one puzzle, indexed [x][y] (column from the left, row from the bottom).
/// It has `gridRow` columns of `gridRow` strings, one more per side than the puzzle has cells;
/// each cell is "" (no letter yet) or a string of exactly one byte.
using LetterGrid = std::vector<std::vector<std::string>>;

/// A grid of `gridRow` columns of `gridRow` empty strings; empty for a `gridRow` below 1.
[[nodiscard]] LetterGrid makeEmptyLetterGrid(int gridRow);
/// Whether the grid has at least `xCount` columns (x) of at least `yCount` cells (y) each, so
/// that every cell [0..xCount-1][0..yCount-1] exists; false when either count is below 1.
[[nodiscard]] bool letterGridCovers(const LetterGrid& letterGrid, int xCount, int yCount);
