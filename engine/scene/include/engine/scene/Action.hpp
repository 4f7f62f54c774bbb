#pragma once

namespace engine {

class Node;

/// A timed change of a node. The node's action list owns it. Actions wait while their node is
/// not running; each frame of a running node advances them by the frame's delta.
class Action {
public:
    Action();
    virtual ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    /// Binds the action to its node and takes the node's current state as the start. Called
    /// when the action first advances (or, inside a sequence, when the sequence reaches it).
    virtual void startWithTarget(Node* target);
    /// Advances by `dt` seconds and returns the part of `dt` left over once the action ended
    /// within it (0 while it goes on).
    virtual double step(double dt) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    /// Called once when the action ends or is stopped; the target is forgotten.
    virtual void stop();

    [[nodiscard]] Node* getTarget() const;
    void setTag(int tag);
    [[nodiscard]] int getTag() const;

    /// Tag of actions that were given none.
    static constexpr int InvalidTag = -1;

private:
    Node* m_target = nullptr;
    int m_tag = InvalidTag;
};

} // namespace engine
