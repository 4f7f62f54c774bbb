#pragma once

#include "WordObject.hpp"
#include "engine/core/Vec2.hpp"

#include <optional>

/// One touch on the game screen followed from its start, to tell a press (a tap, or a long press
/// when the finger stays) from a drag: it stays a press while the finger keeps within
/// kTapSlop points of where it went down, as a list tells a tap on an item from a scroll. It
/// also keeps the found word whose band the touch began on, if any. A plain value.
class TouchPress {
public:
    /// How far the finger may wander and the touch still be a press, in points.
    static constexpr float kTapSlop = 8.0f;
    /// How long a finger must stay for a long press, in seconds.
    static constexpr float kLongPressSeconds = 0.5f;

    /// A touch went down at `point`, over the band of `foundWord` (or none), on `cell`.
    void begin(engine::Vec2 point, std::optional<WordObject> foundWord, engine::Vec2 cell);
    /// The finger is at `point`: once it has gone further than kTapSlop from the start, the
    /// touch is a drag for the rest of its life.
    void move(engine::Vec2 point);
    /// The touch's press has been acted on (a long press showed something): its end does
    /// nothing more.
    void consume();
    /// The touch ended or was called off.
    void end();

    /// Whether a touch is being followed.
    [[nodiscard]] bool isActive() const;
    /// Whether the touch is still a press: active, within the slop, not consumed.
    [[nodiscard]] bool isPress() const;
    /// Whether the touch's press was acted on.
    [[nodiscard]] bool isConsumed() const;
    /// The found word whose band the touch began on; none off every band.
    [[nodiscard]] const std::optional<WordObject>& pressedWord() const;
    /// The cell the touch went down on.
    [[nodiscard]] engine::Vec2 cell() const;

private:
    bool m_active = false;
    bool m_moved = false;
    bool m_consumed = false;
    engine::Vec2 m_start;
    engine::Vec2 m_cell;
    std::optional<WordObject> m_word;
};
