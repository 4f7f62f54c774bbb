#pragma once

namespace engine {

class Node;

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

} // namespace engine
