#pragma once

#include "engine/input/EventListener.hpp"
#include "engine/input/KeyCode.hpp"

#include <functional>
#include <memory>

namespace engine {

class Event;

/// Hears key presses and releases. Every registered keyboard listener hears every key unless a
/// handler stops the event.
class EventListenerKeyboard final : public EventListener {
public:
    using KeyHandler = std::function<void(KeyCode, Event*)>;

    [[nodiscard]] static std::unique_ptr<EventListenerKeyboard> create();

    EventListenerKeyboard();

    KeyHandler onKeyPressed;
    KeyHandler onKeyReleased;
};

} // namespace engine
