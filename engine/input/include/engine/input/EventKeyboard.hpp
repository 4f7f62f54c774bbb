#pragma once

#include "engine/input/Event.hpp"
#include "engine/input/KeyCode.hpp"

namespace engine {

/// A key pressed or released.
class EventKeyboard final : public Event {
public:
    EventKeyboard(KeyCode keyCode, bool pressed);

    [[nodiscard]] KeyCode getKeyCode() const;
    [[nodiscard]] bool isPressed() const;

private:
    KeyCode m_keyCode;
    bool m_pressed;
};

} // namespace engine
