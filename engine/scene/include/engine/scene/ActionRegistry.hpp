#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

/// What a node asks of its tree's actions: run one, stop them, look them up. The actions module's
/// ActionManager is the one a director's trees run on; the scene knows only this.
class ActionRegistry {
public:
    virtual ~ActionRegistry() = default;

    /// Takes `action` to run on `target`; returns it, still owned here.
    virtual Action* addAction(std::unique_ptr<Action> action, Node* target) = 0;
    /// Stops `action` of `target`; nothing happens when it is not one of target's.
    virtual void removeAction(Action* action, const Node* target) = 0;
    virtual void removeAllActionsFromTarget(const Node* target) = 0;
    virtual void removeActionByTag(int tag, const Node* target) = 0;
    [[nodiscard]] virtual Action* getActionByTag(int tag, const Node* target) const = 0;
    [[nodiscard]] virtual std::size_t getNumberOfRunningActionsInTarget(const Node* target) const = 0;

protected:
    ActionRegistry() = default;
    ActionRegistry(const ActionRegistry&) = default;
    ActionRegistry& operator=(const ActionRegistry&) = default;
};

} // namespace engine
