#include "engine/input/EventListenerCustom.hpp"

#include <utility>

namespace engine {

std::unique_ptr<EventListenerCustom> EventListenerCustom::create(std::string eventName, Handler handler) {
    return std::make_unique<EventListenerCustom>(std::move(eventName), std::move(handler));
}
EventListenerCustom::EventListenerCustom(std::string eventName, Handler handler)
    : EventListener(Type::Custom), m_eventName(std::move(eventName)), m_handler(std::move(handler)) {}
const std::string& EventListenerCustom::getEventName() const {
    return m_eventName;
}
void EventListenerCustom::invoke(EventCustom* event) const {
    if (m_handler) {
        m_handler(event);
    }
}

} // namespace engine
