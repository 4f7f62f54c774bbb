#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Puzzle;

/// The puzzle's grid as a screen reader finds it: a node over the grid (role grid) holding a node
/// over each cell (role grid cell) that names its letter, whether it lies in a found word and
/// whether it is marked, and presses as a tap on that cell does. Rows are counted from the top,
/// columns from the left, as they are read.
class AccessibleGrid : public engine::Node {
public:
    /// Called with a pressed cell's column and row (from the bottom, as the puzzle counts them).
    using PressCell = std::function<void(int x, int y)>;

    /// A grid of `cellsPerSide` x `cellsPerSide` cells whose presses go to `pressCell`.
    [[nodiscard]] static std::unique_ptr<AccessibleGrid> create(int cellsPerSide, PressCell pressCell);

    AccessibleGrid(int cellsPerSide, PressCell pressCell);

    /// Lays the grid over the cells: its bottom-left corner at `origin`, cells `cellSize` wide.
    void place(engine::Vec2 origin, float cellSize);
    /// Names every cell as `puzzle` and the marked cell (`mark`, a cell's point) have it now.
    void describe(const Puzzle& puzzle, const std::optional<engine::Vec2>& mark);

private:
    int m_cellsPerSide;
    PressCell m_pressCell;
    // By column, then row from the bottom.
    std::vector<std::vector<engine::Node*>> m_cells;
};
