#pragma once

#include "WordDirection.hpp"
#include "WordObject.hpp"

#include <optional>

/// The cells a placed word covers on a puzzle of N x N cells: its first cell, its step and its
/// letter count. Only a word whose every cell lies on the puzzle has a span, so a position read
/// back from a saved record, however far off the grid, is never turned into a cell index or
/// stepped along.
struct WordSpan {
    /// The span of `word` on a puzzle of `cellsPerSide` cells per side, its start cell being its
    /// position truncated toward zero; none when the direction is unknown, the text is empty or
    /// any letter's cell falls outside the puzzle.
    [[nodiscard]] static std::optional<WordSpan> onPuzzle(const WordObject& word, int cellsPerSide);

    /// The cell of the last letter.
    [[nodiscard]] int lastX() const;
    [[nodiscard]] int lastY() const;
    /// Whether one of its letters lies on cell (cellX, cellY).
    [[nodiscard]] bool covers(int cellX, int cellY) const;

    int x = 0;
    int y = 0;
    CellStep step;
    int length = 0;
};
