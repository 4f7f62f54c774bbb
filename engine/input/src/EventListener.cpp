#include "engine/input/EventListener.hpp"

namespace engine {

EventListener::EventListener(Type type) : m_type(type) {}
EventListener::~EventListener() = default;
EventListener::Type EventListener::getType() const {
    return m_type;
}
void EventListener::setEnabled(bool enabled) {
    m_enabled = enabled;
}
bool EventListener::isEnabled() const {
    return m_enabled;
}
Node* EventListener::getAssociatedNode() const {
    return m_node;
}
int EventListener::getFixedPriority() const {
    return m_fixedPriority;
}
bool EventListener::isRegistered() const {
    return m_registered;
}

} // namespace engine
