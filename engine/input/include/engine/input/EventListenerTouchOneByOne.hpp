#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/input/EventListener.hpp"

#include <functional>
#include <memory>

namespace engine {

class Event;
class Touch;

/// Hears one touch at a time. onTouchBegan returns true to claim the touch; only a claiming
/// listener hears its moved, ended and cancelled phases. With swallowing on, a claim also hides
/// the touch from every listener after this one.
///
/// Scrolls of the mouse wheel or a touchpad come the same way, in the same order: onScroll
/// returns true to take one, which then reaches no listener after this one.
class EventListenerTouchOneByOne final : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using PhaseHandler = std::function<void(Touch*, Event*)>;
    /// `location`: the pointer in scene points. `notches`: wheel notches (fractions from a
    /// touchpad), y > 0 away from the user (towards the top of the content), x > 0 to the right.
    using ScrollHandler = std::function<bool(Vec2 location, Vec2 notches)>;

    [[nodiscard]] static std::unique_ptr<EventListenerTouchOneByOne> create();

    EventListenerTouchOneByOne();

    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const;

    BeganHandler onTouchBegan;
    PhaseHandler onTouchMoved;
    PhaseHandler onTouchEnded;
    PhaseHandler onTouchCancelled;
    /// Unset: the listener takes no scroll.
    ScrollHandler onScroll;

private:
    bool m_swallow = false;
};

} // namespace engine
