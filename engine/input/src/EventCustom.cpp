#include "engine/input/EventCustom.hpp"

#include <utility>

namespace engine {

EventCustom::EventCustom(std::string eventName) : Event(Type::Custom), m_eventName(std::move(eventName)) {}
const std::string& EventCustom::getEventName() const {
    return m_eventName;
}

} // namespace engine
