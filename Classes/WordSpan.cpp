#include "WordSpan.hpp"

#include <cstddef>

namespace {

// Whether truncation toward zero takes `value` to a cell 0 .. cells - 1; false for NaN too.
bool truncatesIntoPuzzle(float value, int cells) {
    return value > -1.0f && value < static_cast<float>(cells);
}

bool isOnPuzzle(int value, int cells) {
    return value >= 0 && value < cells;
}

} // namespace

std::optional<WordSpan> WordSpan::onPuzzle(const WordObject& word, int cellsPerSide) {
    const std::optional<CellStep> step = WordDirection::stepForName(word.direction);
    // Longer than a side cannot fit, whatever the direction; the check also keeps the length an int.
    if (!step || word.word.empty() || cellsPerSide <= 0 || word.word.size() > static_cast<std::size_t>(cellsPerSide) ||
        !truncatesIntoPuzzle(word.position.x, cellsPerSide) || !truncatesIntoPuzzle(word.position.y, cellsPerSide)) {
        return std::nullopt;
    }
    WordSpan span;
    span.x = static_cast<int>(word.position.x);
    span.y = static_cast<int>(word.position.y);
    span.step = *step;
    span.length = static_cast<int>(word.word.size());
    if (!isOnPuzzle(span.lastX(), cellsPerSide) || !isOnPuzzle(span.lastY(), cellsPerSide)) {
        return std::nullopt;
    }
    return span;
}

int WordSpan::lastX() const {
    return x + (length - 1) * step.dx;
}

int WordSpan::lastY() const {
    return y + (length - 1) * step.dy;
}

bool WordSpan::covers(int cellX, int cellY) const {
    for (int i = 0; i < length; ++i) {
        if (x + i * step.dx == cellX && y + i * step.dy == cellY) {
            return true;
        }
    }
    return false;
}
