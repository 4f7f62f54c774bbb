#include "TouchPress.hpp"

#include <utility>

void TouchPress::begin(engine::Vec2 point, std::optional<WordObject> foundWord, engine::Vec2 cell) {
    m_active = true;
    m_moved = false;
    m_consumed = false;
    m_start = point;
    m_cell = cell;
    m_word = std::move(foundWord);
}

void TouchPress::move(engine::Vec2 point) {
    if (m_active && point.distance(m_start) > kTapSlop) {
        m_moved = true;
    }
}

void TouchPress::consume() {
    m_consumed = true;
}

void TouchPress::end() {
    m_active = false;
}

bool TouchPress::isActive() const {
    return m_active;
}

bool TouchPress::isPress() const {
    return m_active && !m_moved && !m_consumed;
}

bool TouchPress::isConsumed() const {
    return m_consumed;
}

const std::optional<WordObject>& TouchPress::pressedWord() const {
    return m_word;
}

engine::Vec2 TouchPress::cell() const {
    return m_cell;
}
