#include "GridPointer.hpp"

#include "Puzzle.hpp"

#include <algorithm>

GridPointer::GridPointer(int cellsPerSide) : m_cellsPerSide(cellsPerSide) {}

GridPointer::Tap GridPointer::tap(engine::Vec2 cell) {
    if (!m_mark) {
        m_mark = cell;
        return {Outcome::Marked, cell, cell};
    }
    const engine::Vec2 first = *m_mark;
    if (first == cell) {
        m_mark.reset();
        return {Outcome::Unmarked, cell, cell};
    }
    if (!Puzzle::onOneLine(first, cell)) {
        m_mark = cell;
        return {Outcome::Moved, cell, cell};
    }
    m_mark.reset();
    return {Outcome::Line, first, cell};
}

const std::optional<engine::Vec2>& GridPointer::mark() const {
    return m_mark;
}

void GridPointer::clearMark() {
    m_mark.reset();
}

void GridPointer::showCursor() {
    m_cursorShown = true;
}

void GridPointer::moveCursor(int dx, int dy) {
    if (!m_cursorShown) {
        m_cursorShown = true;
    }
    const auto last = static_cast<float>(std::max(0, m_cellsPerSide - 1));
    m_cursor.x = std::clamp(m_cursor.x + static_cast<float>(dx), 0.0f, last);
    m_cursor.y = std::clamp(m_cursor.y + static_cast<float>(dy), 0.0f, last);
}

engine::Vec2 GridPointer::cursor() const {
    return m_cursor;
}

bool GridPointer::isCursorShown() const {
    return m_cursorShown;
}
