#pragma once

#include "LetterGrid.hpp"
#include "WordObject.hpp"

#include <string>
#include <vector>

/// A puzzle as text, for pinning seeded puzzles in tests.
namespace PuzzleText {

/// The rows of a grid of `cells` x `cells` from the top of the screen down, each from the left.
[[nodiscard]] std::vector<std::string> rowsOf(const LetterGrid& grid, int cells);
/// Each placed word as "WORD x,y direction".
[[nodiscard]] std::vector<std::string> wordsOf(const std::vector<WordObject>& placed);

} // namespace PuzzleText
