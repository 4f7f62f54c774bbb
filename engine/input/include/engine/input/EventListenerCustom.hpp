#pragma once

#include "engine/input/EventListener.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class EventCustom;

/// Hears the custom events of one name.
class EventListenerCustom final : public EventListener {
public:
    using Handler = std::function<void(EventCustom*)>;

    [[nodiscard]] static std::unique_ptr<EventListenerCustom> create(std::string eventName, Handler handler);

    EventListenerCustom(std::string eventName, Handler handler);

    [[nodiscard]] const std::string& getEventName() const;
    /// Called by the dispatcher.
    void invoke(EventCustom* event) const;

private:
    std::string m_eventName;
    Handler m_handler;
};

} // namespace engine
