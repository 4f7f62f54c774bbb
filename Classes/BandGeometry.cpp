#include "BandGeometry.hpp"

#include <cmath>
#include <cstdlib>

namespace {

int toCell(float value) {
    return static_cast<int>(value);
}

float plus(float value, double offset) {
    return static_cast<float>(static_cast<double>(value) + offset);
}

// -q when the band runs towards higher indices, else +q.
float towards(float from, int to, float q) {
    return from < static_cast<float>(to) ? -q : q;
}

} // namespace

engine::Vec2 BandGeometry::Cells::centre(int x, int y) const {
    return {origin.x + static_cast<float>(x) * cellSize + cellSize / 2.0f,
            origin.y + static_cast<float>(y) * cellSize + cellSize / 2.0f};
}

BandGeometry::Offsets BandGeometry::offsets(float cellSize) {
    const int q = static_cast<int>(cellSize / 4.0f);
    return {q, q * std::sqrt(2.0)};
}

BandGeometry::SelectionDirection BandGeometry::classify(engine::Vec2 start, engine::Vec2 cell) {
    if (start.x == cell.x) {
        return Vertical;
    }
    if (start.y == cell.y) {
        return Horizontal;
    }
    if ((start.x < cell.x && start.y > cell.y) || (start.x > cell.x && start.y < cell.y)) {
        return DiagonalRight;
    }
    return DiagonalLeft;
}

BandGeometry::Snap BandGeometry::snap(engine::Vec2 start, engine::Vec2 cell, engine::Vec2 previousEnd) {
    const SelectionDirection direction = classify(start, cell);
    if (direction == Vertical || direction == Horizontal ||
        std::fabs(start.x - cell.x) == std::fabs(start.y - cell.y)) {
        return {direction, direction, cell};
    }
    const int ax = std::abs(toCell(start.x) - toCell(cell.x));
    const int ay = std::abs(toCell(start.y) - toCell(cell.y));
    const int px = std::abs(toCell(previousEnd.x) - toCell(cell.x));
    const int py = std::abs(toCell(previousEnd.y) - toCell(cell.y));
    if (ax < ay && px > 1) {
        return {direction, Vertical, {start.x, cell.y}};
    }
    if (ay < ax && py > 1) {
        return {direction, Horizontal, {cell.x, start.y}};
    }
    if (previousEnd.x == start.x) {
        return {direction, Vertical, previousEnd};
    }
    if (previousEnd.y == start.y) {
        return {direction, Horizontal, previousEnd};
    }
    return {direction, direction, previousEnd};
}

BandGeometry::SelectionDirection BandGeometry::ruleForStep(CellStep step) {
    if (step.dy == 0) {
        return Horizontal;
    }
    if (step.dx == 0) {
        return Vertical;
    }
    return step.dx == step.dy ? DiagonalLeft : DiagonalRight;
}

BandGeometry::Corners BandGeometry::vertical(const Cells& cells, engine::Vec2 from, int x, int y) {
    const Offsets o = offsets(cells.cellSize);
    const engine::Vec2 c0 = cells.centre(toCell(from.x), toCell(from.y));
    const engine::Vec2 c1 = cells.centre(x, y);
    const float d = towards(from.y, y, static_cast<float>(o.q));
    return {{plus(c0.x, -o.r), c0.y + d},
            {plus(c0.x, o.r), c0.y + d},
            {plus(c1.x, -o.r), c1.y - d},
            {plus(c1.x, o.r), c1.y - d}};
}

BandGeometry::Corners BandGeometry::horizontal(const Cells& cells, engine::Vec2 from, int x, int y) {
    const Offsets o = offsets(cells.cellSize);
    const engine::Vec2 c0 = cells.centre(toCell(from.x), toCell(from.y));
    const engine::Vec2 c1 = cells.centre(x, y);
    const float d = towards(from.x, x, static_cast<float>(o.q));
    return {{c0.x + d, plus(c0.y, o.r)},
            {c0.x + d, plus(c0.y, -o.r)},
            {c1.x - d, plus(c1.y, o.r)},
            {c1.x - d, plus(c1.y, -o.r)}};
}

BandGeometry::Corners BandGeometry::diagonalRight(const Cells& cells, engine::Vec2 from, int x, int y) {
    const float q = static_cast<float>(offsets(cells.cellSize).q);
    const engine::Vec2 c0 = cells.centre(toCell(from.x), toCell(from.y));
    const engine::Vec2 c1 = cells.centre(x, y);
    const float dx = towards(from.x, x, q);
    const float dy = towards(from.y, y, q);
    // The end reaches as far beyond the last centre as the start does before the first, so the
    // last letter is covered as a straight band covers it.
    return {{c0.x - q + dx, c0.y - q + dy},
            {c0.x + q + dx, c0.y + q + dy},
            {c1.x - q - dx, c1.y - q - dy},
            {c1.x + q - dx, c1.y + q - dy}};
}

BandGeometry::Corners BandGeometry::diagonalLeft(const Cells& cells, engine::Vec2 from, int x, int y) {
    const float q = static_cast<float>(offsets(cells.cellSize).q);
    const engine::Vec2 c0 = cells.centre(toCell(from.x), toCell(from.y));
    const engine::Vec2 c1 = cells.centre(x, y);
    const float dx = towards(from.x, x, q);
    const float dy = towards(from.y, y, q);
    return {{c0.x - q + dx, c0.y + q + dy},
            {c0.x + q + dx, c0.y - q + dy},
            {c1.x - q - dx, c1.y + q - dy},
            {c1.x + q - dx, c1.y - q - dy}};
}
