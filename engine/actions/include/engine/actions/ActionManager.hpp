#pragma once

#include "engine/core/DeferredList.hpp"
#include "engine/scene/ActionRegistry.hpp"

#include <cstddef>
#include <memory>

namespace engine {

class Action;
class Node;

/// Owns and advances every running action. An action starts (takes its node's state) the first
/// frame it advances; actions of a node that is not running wait. An action first advances in
/// the frame after the one it was added in, whoever added it (a timer, another action's end, a
/// touch between frames), so it ends its duration after it was started. A finished action is
/// stopped and destroyed. Actions are indexed by node, so work on one node's actions costs what
/// that node has, not what all have.
class ActionManager final : public ActionRegistry {
public:
    ActionManager();
    ~ActionManager() override;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* addAction(std::unique_ptr<Action> action, Node* target) override;
    /// Stops `action` of `target`; nothing happens when it is not one of target's.
    void removeAction(Action* action, const Node* target) override;
    void removeAllActionsFromTarget(const Node* target) override;
    void removeActionByTag(int tag, const Node* target) override;
    [[nodiscard]] Action* getActionByTag(int tag, const Node* target) const override;
    [[nodiscard]] std::size_t getNumberOfRunningActionsInTarget(const Node* target) const override;
    /// Actions alive, for tests and the node-count checks.
    [[nodiscard]] std::size_t getActionCount() const;
    /// Nodes with live actions, for tests: a node that goes takes its entries along.
    [[nodiscard]] std::size_t getIndexedNodeCount() const;

    /// Whether an action of a running node will advance in the next frame.
    [[nodiscard]] bool hasRunningActions() const;

    /// Begins a frame: actions added from now on first advance in the next one.
    void beginFrame();
    /// Advances every action of a running node added before this frame began by `dt` seconds.
    void update(double dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::unique_ptr<Action> action;
        // The frame the action was added in; it waits until a later one.
        unsigned long addedInFrame = 0;
        bool started = false;
        bool alive = true;
    };

    /// Whether `entry` is an action with that tag.
    [[nodiscard]] static bool isTagged(const Entry& entry, int tag);

    DeferredList<Entry> m_entries;
    unsigned long m_frame = 0;
};

} // namespace engine
