#pragma once

#include "engine/input/Event.hpp"

#include <string>

namespace engine {

/// A named event without data ("popup-close").
class EventCustom final : public Event {
public:
    explicit EventCustom(std::string eventName);

    [[nodiscard]] const std::string& getEventName() const;

private:
    std::string m_eventName;
};

} // namespace engine
