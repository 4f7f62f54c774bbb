#pragma once

#include "engine/KeyCode.hpp"

#include <string>

namespace engine {

class Node;
class Touch;

/// An event being dispatched. Handlers may stop it from reaching listeners further down.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type);
    virtual ~Event();
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Type getType() const;
    /// No further listener sees this event.
    void stopPropagation();
    [[nodiscard]] bool isStopped() const;
    /// The node of the listener being called (scene-graph listeners), else nullptr.
    [[nodiscard]] Node* getCurrentTarget() const;
    void setCurrentTarget(Node* target);

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_currentTarget = nullptr;
};

/// A touch phase of the one touch in progress.
class EventTouch final : public Event {
public:
    EventTouch();
};

/// A key pressed or released.
class EventKeyboard final : public Event {
public:
    EventKeyboard(KeyCode keyCode, bool pressed);

    [[nodiscard]] KeyCode getKeyCode() const;
    [[nodiscard]] bool isPressed() const;

private:
    KeyCode m_keyCode;
    bool m_pressed;
};

/// A named event without data ("popup-close").
class EventCustom final : public Event {
public:
    explicit EventCustom(std::string eventName);

    [[nodiscard]] const std::string& getEventName() const;

private:
    std::string m_eventName;
};

} // namespace engine
