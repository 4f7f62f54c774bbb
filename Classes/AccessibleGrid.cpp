#include "AccessibleGrid.hpp"

#include "GameScreenAccess.hpp"
#include "Puzzle.hpp"
#include "WordSpan.hpp"
#include "engine/scene/AccessInfo.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using Cells = std::vector<std::vector<bool>>;

// Which cells lie in a found word, by column, then row.
Cells foundCells(const Puzzle& puzzle) {
    const int cells = puzzle.cellsPerSide();
    Cells found(static_cast<std::size_t>(cells), std::vector<bool>(static_cast<std::size_t>(cells)));
    for (const WordObject& word : puzzle.foundWords()) {
        if (const std::optional<WordSpan> span = WordSpan::onPuzzle(word, cells)) {
            for (int i = 0; i < span->length; ++i) {
                const int x = span->x + span->step.dx * i;
                const int y = span->y + span->step.dy * i;
                found[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
            }
        }
    }
    return found;
}

} // namespace

std::unique_ptr<AccessibleGrid> AccessibleGrid::create(int cellsPerSide, PressCell pressCell) {
    auto grid = std::make_unique<AccessibleGrid>(cellsPerSide, std::move(pressCell));
    return grid->init() ? std::move(grid) : nullptr;
}

AccessibleGrid::AccessibleGrid(int cellsPerSide, PressCell pressCell)
    : m_cellsPerSide(cellsPerSide), m_pressCell(std::move(pressCell)) {
    engine::AccessInfo info;
    info.role = engine::AccessRole::Grid;
    info.name = GameScreenAccess::grid(cellsPerSide);
    setAccessInfo(std::move(info));
    const auto side = static_cast<std::size_t>(std::max(0, cellsPerSide));
    m_cells.assign(side, std::vector<engine::Node*>(side));
    // In reading order: each column from its top row down.
    for (std::size_t x = 0; x < side; ++x) {
        for (std::size_t y = side; y-- > 0;) {
            m_cells[x][y] = addChild(engine::Node::create());
        }
    }
}

void AccessibleGrid::place(engine::Vec2 origin, float cellSize) {
    setPosition(origin);
    const float side = cellSize * static_cast<float>(m_cellsPerSide);
    setContentSize({side, side});
    for (std::size_t x = 0; x < m_cells.size(); ++x) {
        for (std::size_t y = 0; y < m_cells[x].size(); ++y) {
            m_cells[x][y]->setPosition(static_cast<float>(x) * cellSize, static_cast<float>(y) * cellSize);
            m_cells[x][y]->setContentSize({cellSize, cellSize});
        }
    }
}

void AccessibleGrid::describe(const Puzzle& puzzle, const std::optional<engine::Vec2>& mark) {
    const int cells = std::min(m_cellsPerSide, puzzle.cellsPerSide());
    const Cells found = foundCells(puzzle);
    for (int x = 0; x < cells; ++x) {
        for (int y = 0; y < cells; ++y) {
            const bool marked =
                mark && static_cast<int>(std::lround(mark->x)) == x && static_cast<int>(std::lround(mark->y)) == y;
            engine::AccessInfo info;
            info.role = engine::AccessRole::GridCell;
            info.name = GameScreenAccess::cell(puzzle.letterAt(x, y),
                                               found[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], marked);
            info.selected = marked;
            info.row = m_cellsPerSide - 1 - y;
            info.column = x;
            info.activate = [this, x, y] { m_pressCell(x, y); };
            m_cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]->setAccessInfo(std::move(info));
        }
    }
}
