#include "engine/Event.hpp"

#include <utility>

namespace engine {

Event::Event(Type type) : m_type(type) {}
Event::~Event() = default;
Event::Type Event::getType() const {
    return m_type;
}
void Event::stopPropagation() {
    m_stopped = true;
}
bool Event::isStopped() const {
    return m_stopped;
}
Node* Event::getCurrentTarget() const {
    return m_currentTarget;
}
void Event::setCurrentTarget(Node* target) {
    m_currentTarget = target;
}

EventTouch::EventTouch() : Event(Type::Touch) {}

EventKeyboard::EventKeyboard(KeyCode keyCode, bool pressed)
    : Event(Type::Keyboard), m_keyCode(keyCode), m_pressed(pressed) {}
KeyCode EventKeyboard::getKeyCode() const {
    return m_keyCode;
}
bool EventKeyboard::isPressed() const {
    return m_pressed;
}

EventCustom::EventCustom(std::string eventName) : Event(Type::Custom), m_eventName(std::move(eventName)) {}
const std::string& EventCustom::getEventName() const {
    return m_eventName;
}

} // namespace engine
