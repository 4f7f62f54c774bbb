#pragma once

#include <memory>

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

/// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(float duration);

    [[nodiscard]] float getDuration() const;

private:
    float m_duration;
};

/// An action that runs over its duration at constant speed: update(t) gets the fraction
/// 0 < t <= 1 of the duration elapsed, and exactly 1 in the frame it ends.
class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;
    /// Seconds elapsed since the start.
    [[nodiscard]] double getElapsed() const;

protected:
    /// Sets the node to its state at fraction t of the duration.
    virtual void update(float t) = 0;

private:
    double m_elapsed = 0.0;
    bool m_done = false;
};

/// An action with no duration: it acts once, in the first frame it advances, and leaves the
/// whole delta to what follows.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant();

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;

protected:
    virtual void execute() = 0;

private:
    bool m_done = false;
};

} // namespace engine
