#pragma once

namespace engine {

class Node;

/// What a node asks of its tree's event dispatcher when it leaves the tree or goes: the
/// listeners bound to it dropped. The input module's EventDispatcher is the one a director's trees
/// run on; the scene knows only this.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;

    /// Unregisters every listener bound to `node` (and to its descendants when `recursive`).
    virtual void removeEventListenersForTarget(Node* node, bool recursive) = 0;
    /// Called by a node's destructor: frees listeners that were bound to it.
    virtual void forgetNode(const Node* node) = 0;

protected:
    ListenerRegistry() = default;
    ListenerRegistry(const ListenerRegistry&) = default;
    ListenerRegistry& operator=(const ListenerRegistry&) = default;
};

} // namespace engine
