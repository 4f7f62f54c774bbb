#pragma once

#include <cstddef>

namespace engine {

class Node;

/// Base of every listener. The dispatcher owns registered listeners; other pointers to them are
/// non-owning. A listener bound to a node (scene-graph priority) hears events only while that
/// node is running and is unregistered when the node is removed from the tree.
class EventListener {
public:
    enum class Type { TouchOneByOne, Keyboard, Custom };

    explicit EventListener(Type type);
    virtual ~EventListener();
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    [[nodiscard]] Type getType() const;
    /// A disabled listener is skipped but stays registered.
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const;
    /// The node it is bound to (scene-graph priority), else nullptr.
    [[nodiscard]] Node* getAssociatedNode() const;
    /// 0 for scene-graph priority; otherwise lower values hear events first.
    [[nodiscard]] int getFixedPriority() const;
    /// True from registration until it is removed (directly or with its node).
    [[nodiscard]] bool isRegistered() const;

private:
    friend class EventDispatcher;

    Type m_type;
    bool m_enabled = true;
    bool m_registered = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    unsigned long m_order = 0;
    // Where the dispatcher keeps it while registered.
    std::size_t m_slot = 0;
    // Registered during a dispatch: heard from the next one on.
    bool m_joining = false;
    // Removed with its node: kept alive until the node is destroyed, so the node's destructor
    // may still hand it to removeEventListener.
    bool m_heldForNode = false;
};

} // namespace engine
