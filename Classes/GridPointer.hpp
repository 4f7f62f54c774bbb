#pragma once

#include "engine/core/Vec2.hpp"

#include <optional>

/// How a word is chosen without a drag: by its first and last letters, each tapped (tap to
/// select) or reached with the arrow keys and pressed with Enter or Space. It keeps the letter
/// marked as a word's first and the keyboard's cursor; cells are cell points (column, row from
/// the bottom left). A plain value.
class GridPointer {
public:
    /// What a tap on a cell did.
    enum class Outcome {
        /// The cell is marked as a word's first letter.
        Marked,
        /// The marked cell was tapped again: no cell is marked.
        Unmarked,
        /// The cell lies on no line with the marked one: it is marked instead.
        Moved,
        /// The cell lies on a line with the marked one: the line between them is chosen (from
        /// `first` to `last`) and no cell is marked any more.
        Line,
    };
    struct Tap {
        Outcome outcome = Outcome::Marked;
        engine::Vec2 first;
        engine::Vec2 last;
    };

    /// A pointer over a grid of `cellsPerSide` cells a side, nothing marked, the cursor hidden.
    explicit GridPointer(int cellsPerSide = 0);

    /// A tap (or Enter) on `cell`.
    Tap tap(engine::Vec2 cell);
    /// The marked cell, if any.
    [[nodiscard]] const std::optional<engine::Vec2>& mark() const;
    /// Unmarks the marked cell (a drag chose a word meanwhile).
    void clearMark();

    /// Shows the cursor, at the bottom-left cell (0, 0) the first time.
    void showCursor();
    /// Shows the cursor and moves it by (`dx`, `dy`) cells, staying on the grid.
    void moveCursor(int dx, int dy);
    [[nodiscard]] engine::Vec2 cursor() const;
    [[nodiscard]] bool isCursorShown() const;

private:
    int m_cellsPerSide = 0;
    std::optional<engine::Vec2> m_mark;
    engine::Vec2 m_cursor;
    bool m_cursorShown = false;
};
