#include "engine/input/EventListenerTouchOneByOne.hpp"

namespace engine {

std::unique_ptr<EventListenerTouchOneByOne> EventListenerTouchOneByOne::create() {
    return std::make_unique<EventListenerTouchOneByOne>();
}
EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
void EventListenerTouchOneByOne::setSwallowTouches(bool swallow) {
    m_swallow = swallow;
}
bool EventListenerTouchOneByOne::isSwallowTouches() const {
    return m_swallow;
}

} // namespace engine
