#pragma once

#include "WordDirection.hpp"
#include "engine/core/Vec2.hpp"

/// Where the band over a selection lies: the direction class of a drag, its snapping to a
/// straight line through the start cell, and the four corner rules that give the band's corners
/// p1..p4 between two cell centres. Plain values in and out, no nodes. Cells are cell points, as
/// the game screen keeps them: two floats holding whole-number column and row indices.
class BandGeometry {
public:
    /// Direction classes of a selection, as the game screen stores them.
    enum SelectionDirection { Horizontal = 1, Vertical = 2, DiagonalLeft = 3, DiagonalRight = 4 };

    /// Where the letter cells lie: the grid's left-bottom corner and the side of one cell, in
    /// points.
    struct Cells {
        engine::Vec2 origin;
        float cellSize = 0.0f;

        /// The centre of cell (x, y).
        [[nodiscard]] engine::Vec2 centre(int x, int y) const;
    };

    /// The band's corners: p1 and p2 across the start, p3 and p4 across the end. The band is
    /// the quadrilateral p1, p2, p4, p3.
    struct Corners {
        engine::Vec2 p1;
        engine::Vec2 p2;
        engine::Vec2 p3;
        engine::Vec2 p4;
    };

    /// The corner offsets of a cell size: q, a quarter cell truncated to whole points, and r,
    /// q times the square root of two in double precision.
    struct Offsets {
        int q = 0;
        double r = 0.0;
    };

    /// What a drag to a cell draws: the class of that cell (the screen's selectionDirection),
    /// the corner rule of the band and the cell the band ends at.
    struct Snap {
        SelectionDirection direction = Vertical;
        SelectionDirection rule = Vertical;
        engine::Vec2 end;
    };

    [[nodiscard]] static Offsets offsets(float cellSize);

    /// The class of `cell` seen from `start`, by these tests in order: same column Vertical
    /// (also for the start itself), same row Horizontal, a line falling to the right
    /// DiagonalRight, anything else DiagonalLeft.
    [[nodiscard]] static SelectionDirection classify(engine::Vec2 start, engine::Vec2 cell);

    /// A drag from `start` now over `cell`, whose band last ended at `previousEnd`. On a column,
    /// a row or an exact diagonal the band ends at `cell` by the rule of its class. Off them it
    /// snaps to the start's column (row) when the cell is further from the start across rows
    /// (columns) and more than one column (row) from the previous end; otherwise it keeps the
    /// previous end, by the rule that end lies on.
    [[nodiscard]] static Snap snap(engine::Vec2 start, engine::Vec2 cell, engine::Vec2 previousEnd);

    /// The corner rule of a placed word's band, by its step: rows horizontal, columns vertical,
    /// rising to the right (or falling to the left) diagonal left, else diagonal right.
    [[nodiscard]] static SelectionDirection ruleForStep(CellStep step);

    /// The four corner rules, for a band from cell `from` to cell (x, y). Vertical and
    /// horizontal bands are 2r wide and reach q beyond both centres; diagonal bands reach
    /// (q, q) beyond the start centre and end at the end centre.
    [[nodiscard]] static Corners vertical(const Cells& cells, engine::Vec2 from, int x, int y);
    [[nodiscard]] static Corners horizontal(const Cells& cells, engine::Vec2 from, int x, int y);
    [[nodiscard]] static Corners diagonalRight(const Cells& cells, engine::Vec2 from, int x, int y);
    [[nodiscard]] static Corners diagonalLeft(const Cells& cells, engine::Vec2 from, int x, int y);
};
