#include "engine/input/EventTouch.hpp"

namespace engine {

EventTouch::EventTouch() : Event(Type::Touch) {}

} // namespace engine
