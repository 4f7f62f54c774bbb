#pragma once

#include "WordDirection.hpp"
#include "engine/core/Vec2.hpp"

#include <optional>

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

    /// Where a drag holds its band: the step of the line from the start cell, none while the
    /// finger is still close to the start, and the band's last cell on that line.
    struct DragLine {
        std::optional<CellStep> step;
        engine::Vec2 end;
    };

    /// How far, in cells, the finger must be from the start cell's centre before the drag takes
    /// a line, and how far from the line it holds before it takes another.
    static constexpr float kTakeLineDistance = 0.75f;
    static constexpr float kHoldLineDistance = 0.5f;

    [[nodiscard]] static Offsets offsets(float cellSize);

    /// The class of `cell` seen from `start`, by these tests in order: same column Vertical
    /// (also for the start itself), same row Horizontal, a line falling to the right
    /// DiagonalRight, anything else DiagonalLeft.
    [[nodiscard]] static SelectionDirection classify(engine::Vec2 start, engine::Vec2 cell);

    /// A drag from `start` on a grid of `cellsPerSide` cells a side, the finger at `finger` in
    /// cells from the grid's left-bottom corner (cell (x, y) spans x..x + 1 and y..y + 1), on the
    /// grid or off it. `held` is the line the drag held at its last move (none at its first).
    /// The drag keeps the held line while the finger stays within kHoldLineDistance of it (of the
    /// half line from the start's centre), so a wobble does not flip it; otherwise, once the
    /// finger is kTakeLineDistance from the start's centre, it takes the line of the eight
    /// nearest the finger's direction. The band ends at the cell of that line nearest the
    /// finger, clamped to the grid: a finger past an edge or over the banner holds the line to
    /// the grid's edge.
    [[nodiscard]] static DragLine follow(engine::Vec2 start, engine::Vec2 finger, std::optional<CellStep> held,
                                         int cellsPerSide);
    /// The corner rule of a band along `line`: the rule of its step, and the
    /// vertical rule (a box on one cell) while it holds none.
    [[nodiscard]] static SelectionDirection ruleForLine(const DragLine& line);

    /// The corner rule of a placed word's band, by its step: rows horizontal, columns vertical,
    /// rising to the right (or falling to the left) diagonal left, else diagonal right.
    [[nodiscard]] static SelectionDirection ruleForStep(CellStep step);

    /// The four corner rules, for a band from cell `from` to cell (x, y). Vertical and
    /// horizontal bands are 2r wide and reach q beyond both centres; diagonal bands are 2r wide
    /// and reach (q, q) beyond both centres.
    [[nodiscard]] static Corners vertical(const Cells& cells, engine::Vec2 from, int x, int y);
    [[nodiscard]] static Corners horizontal(const Cells& cells, engine::Vec2 from, int x, int y);
    [[nodiscard]] static Corners diagonalRight(const Cells& cells, engine::Vec2 from, int x, int y);
    [[nodiscard]] static Corners diagonalLeft(const Cells& cells, engine::Vec2 from, int x, int y);
};
