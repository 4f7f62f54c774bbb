#include "BandGeometry.hpp"

#include <algorithm>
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

namespace {

// How many whole steps of `step` from `start` stay on a grid of `cells` a side.
int stepsOnGrid(engine::Vec2 start, CellStep step, int cells) {
    const auto room = [cells](float from, int d) {
        const int at = static_cast<int>(from);
        return d > 0 ? cells - 1 - at : d < 0 ? at : cells;
    };
    return std::max(0, std::min(room(start.x, step.dx), room(start.y, step.dy)));
}

// How far `v` (from the start's centre) lies from the half line along `step`, in cells, and how
// many steps along it its foot is.
struct Reach {
    float distance;
    float along;
};

Reach reachOf(engine::Vec2 v, CellStep step) {
    const auto dx = static_cast<float>(step.dx);
    const auto dy = static_cast<float>(step.dy);
    const float along = (v.x * dx + v.y * dy) / (dx * dx + dy * dy);
    if (along <= 0.0f) {
        return {std::hypot(v.x, v.y), 0.0f};
    }
    return {std::hypot(v.x - along * dx, v.y - along * dy), along};
}

// The step of the eight whose direction is nearest to `v`'s.
CellStep nearestStep(engine::Vec2 v) {
    CellStep best = WordDirection::stepForIndex(0);
    float bestCosine = -2.0f;
    const float length = std::hypot(v.x, v.y);
    for (int index = 0; index < WordDirection::kCount; ++index) {
        const CellStep step = WordDirection::stepForIndex(index);
        const auto dx = static_cast<float>(step.dx);
        const auto dy = static_cast<float>(step.dy);
        const float cosine = (v.x * dx + v.y * dy) / (length * std::hypot(dx, dy));
        if (cosine > bestCosine) {
            bestCosine = cosine;
            best = step;
        }
    }
    return best;
}

} // namespace

BandGeometry::DragLine BandGeometry::follow(engine::Vec2 start, engine::Vec2 finger, std::optional<CellStep> held,
                                            int cellsPerSide) {
    const engine::Vec2 v{finger.x - (start.x + 0.5f), finger.y - (start.y + 0.5f)};
    std::optional<CellStep> step = held;
    if (step && reachOf(v, *step).distance > kHoldLineDistance) {
        step.reset();
    }
    if (!step && std::hypot(v.x, v.y) >= kTakeLineDistance) {
        step = nearestStep(v);
    }
    if (!step) {
        return {std::nullopt, start};
    }
    // The cell of the line under the foot of the finger, no further than the grid goes.
    const float reach = std::min(reachOf(v, *step).along, static_cast<float>(stepsOnGrid(start, *step, cellsPerSide)));
    // Half way between two cells of the line counts as the nearer the start: a finger that
    // slides off the line's last cell to the side does not stretch the line.
    const int steps = static_cast<int>(std::ceil(reach - 0.5f));
    return {step, {start.x + static_cast<float>(steps * step->dx), start.y + static_cast<float>(steps * step->dy)}};
}

BandGeometry::SelectionDirection BandGeometry::ruleForLine(const DragLine& line) {
    return line.step ? ruleForStep(*line.step) : Vertical;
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
