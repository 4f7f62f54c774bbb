#pragma once

#include "engine/DeferredList.hpp"

#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

/// Owns and advances every running action. An action starts (takes its node's state) the first
/// frame it advances; actions of a node that is not running wait. Actions added during an update
/// first advance in the next frame. A finished action is stopped and destroyed.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* addAction(std::unique_ptr<Action> action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const;
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    /// Actions alive, for tests and the node-count checks.
    [[nodiscard]] std::size_t getActionCount() const;

    /// Advances every action of a running node by `dt` seconds.
    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::unique_ptr<Action> action;
        bool started = false;
        bool alive = true;
    };

    /// Whether `entry` is an action of `target` with that tag.
    [[nodiscard]] static bool isTagged(const Entry& entry, int tag, const Node* target);

    DeferredList<Entry> m_entries;
};

} // namespace engine
