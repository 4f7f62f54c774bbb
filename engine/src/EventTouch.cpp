#include "engine/EventTouch.hpp"

namespace engine {

EventTouch::EventTouch() : Event(Type::Touch) {}

} // namespace engine
