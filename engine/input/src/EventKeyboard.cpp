#include "engine/input/EventKeyboard.hpp"

namespace engine {

EventKeyboard::EventKeyboard(KeyCode keyCode, bool pressed)
    : Event(Type::Keyboard), m_keyCode(keyCode), m_pressed(pressed) {}
KeyCode EventKeyboard::getKeyCode() const {
    return m_keyCode;
}
bool EventKeyboard::isPressed() const {
    return m_pressed;
}

} // namespace engine
