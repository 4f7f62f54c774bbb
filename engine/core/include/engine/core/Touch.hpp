#pragma once

#include "engine/core/Vec2.hpp"

namespace engine {

/// The phases of one touch, in the order they arrive.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The one touch in progress, in scene points (origin bottom left, y up).
class Touch {
public:
    Touch(int id, Vec2 location);

    /// Moves the touch to a new location, keeping the previous one.
    void moveTo(Vec2 location);

    [[nodiscard]] int getId() const;
    [[nodiscard]] Vec2 getLocation() const;
    [[nodiscard]] Vec2 getPreviousLocation() const;
    [[nodiscard]] Vec2 getStartLocation() const;
    /// Location minus previous location.
    [[nodiscard]] Vec2 getDelta() const;

private:
    int m_id;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

} // namespace engine
