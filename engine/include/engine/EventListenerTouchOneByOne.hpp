#pragma once

#include "engine/EventListener.hpp"

#include <functional>
#include <memory>

namespace engine {

class Event;
class Touch;

/// Hears one touch at a time. onTouchBegan returns true to claim the touch; only a claiming
/// listener hears its moved, ended and cancelled phases. With swallowing on, a claim also hides
/// the touch from every listener after this one.
class EventListenerTouchOneByOne final : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using PhaseHandler = std::function<void(Touch*, Event*)>;

    [[nodiscard]] static std::unique_ptr<EventListenerTouchOneByOne> create();

    EventListenerTouchOneByOne();

    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const;

    BeganHandler onTouchBegan;
    PhaseHandler onTouchMoved;
    PhaseHandler onTouchEnded;
    PhaseHandler onTouchCancelled;

private:
    bool m_swallow = false;
};

} // namespace engine
