#pragma once

#include "engine/input/Event.hpp"

namespace engine {

/// A touch phase of the one touch in progress.
class EventTouch final : public Event {
public:
    EventTouch();
};

} // namespace engine
