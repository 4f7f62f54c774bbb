#include "engine/input/EventListenerKeyboard.hpp"

namespace engine {

std::unique_ptr<EventListenerKeyboard> EventListenerKeyboard::create() {
    return std::make_unique<EventListenerKeyboard>();
}
EventListenerKeyboard::EventListenerKeyboard() : EventListener(Type::Keyboard) {}

} // namespace engine
