#pragma once

#include "engine/core/Touch.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/scene/ListenerRegistry.hpp"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventListener;
class EventListenerTouchOneByOne;
class Node;

/// Delivers touches, keys and custom events to registered listeners.
///
/// Order: fixed priorities below 0 (lowest first), then scene-graph listeners (the node drawn on
/// top first: overlay nodes before the scene; several listeners of one node in the order they
/// were added), then fixed priorities above 0 (lowest first). Adding a listener during a
/// dispatch takes effect after it; removing one takes effect at once (it hears nothing more) and
/// its destruction waits until no dispatch is running, so a listener may remove itself from its
/// own handler. Listeners are indexed by node, so work on one node's listeners (its removal, its
/// destruction) costs what that node has, not what all have.
class EventDispatcher final : public ListenerRegistry {
public:
    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    /// Registers a listener bound to `node`; it hears events while the node is running and is
    /// removed with the node. Returns the listener, still owned by the dispatcher.
    template <typename T>
    T* addEventListenerWithSceneGraphPriority(std::unique_ptr<T> listener, Node* node);
    /// Registers a listener at a fixed priority (not 0; 0 is logged and taken as 1).
    template <typename T>
    T* addEventListenerWithFixedPriority(std::unique_ptr<T> listener, int fixedPriority);
    /// A custom-event listener at fixed priority 1.
    EventListenerCustom* addCustomEventListener(const std::string& eventName, EventListenerCustom::Handler handler);

    /// Unregisters a listener. Safe with a pointer that is no longer registered (already removed
    /// with its node, say): then nothing happens.
    void removeEventListener(EventListener* listener);
    /// Unregisters every listener bound to `node` (and to its descendants when `recursive`).
    void removeEventListenersForTarget(Node* node, bool recursive) override;
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    /// One phase of the one touch, in scene points. A Began while a touch is in progress first
    /// cancels that touch. Moved, Ended and Cancelled without a touch in progress are ignored.
    /// Returns whether some listener holds the touch (claimed it in Began, or still holds it).
    bool dispatchTouch(TouchPhase phase, Vec2 location);
    /// A scroll of the mouse wheel or a touchpad with the pointer at `location` (scene points),
    /// of `notches` (see EventListenerTouchOneByOne::ScrollHandler). It goes down the touch
    /// listeners in touch order until one takes it; a swallowing listener whose node shows at
    /// that point (a popup, an ad card, a button) ends the walk too, so nothing beneath scrolls.
    /// Ignored while touches are blocked. Returns whether a listener took it.
    bool dispatchScroll(Vec2 location, Vec2 notches);
    /// A key pressed (`pressed` true) or released. Ignored while keys are blocked, and so is
    /// the release of a key pressed while they were. The key filter sees it first; a key it takes
    /// reaches no listener.
    void dispatchKey(KeyCode keyCode, bool pressed);
    /// Sees every key before the listeners (the keyboard focus); returns true to take it. An
    /// empty function takes none.
    using KeyFilter = std::function<bool(KeyCode keyCode, bool pressed)>;
    void setKeyFilter(KeyFilter filter);
    /// Calls every listener of that name.
    void dispatchCustomEvent(const std::string& eventName);

    /// Sends "cancelled" to `listener` if it holds the touch in progress, and lets it go.
    void cancelTouch(EventListenerTouchOneByOne* listener);
    /// Sends "cancelled" to every holder of the touch in progress except `keeper`, which keeps
    /// hearing it (a list that turns a press on an item into a scroll).
    void cancelTouchForOthers(const EventListenerTouchOneByOne* keeper);
    /// While blocked (during a scene transition) touches are ignored; blocking cancels the touch
    /// in progress.
    void setTouchesBlocked(bool blocked);
    [[nodiscard]] bool areTouchesBlocked() const;
    /// While blocked (during a scene transition) keys are ignored.
    void setKeysBlocked(bool blocked);
    [[nodiscard]] bool areKeysBlocked() const;
    /// The touch in progress, or nullptr.
    [[nodiscard]] const Touch* getCurrentTouch() const;

    /// The trees walked for scene-graph order, topmost first (the overlay, then the scene).
    void setSceneGraphRoots(std::vector<Node*> roots);
    /// Called by a node's destructor: frees listeners that were bound to it.
    void forgetNode(const Node* node) override;
    /// Registered listeners, for tests and the node count checks.
    [[nodiscard]] std::size_t getListenerCount() const;
    /// Nodes with registered listeners or listeners kept for them, for tests: a node that goes
    /// takes its entries along.
    [[nodiscard]] std::size_t getIndexedNodeCount() const;

private:
    EventListener* registerListener(std::unique_ptr<EventListener> listener, Node* node, int fixedPriority,
                                    bool sceneGraph);
    std::vector<EventListener*> listenersInOrder(int typeMask) const;
    void sceneGraphOrder(const Node* node, int typeMask, std::vector<EventListener*>& out) const;
    /// The registered listeners (heard or waiting to be) for which `match(listener)` holds.
    template <typename Match>
    [[nodiscard]] std::vector<EventListener*> registeredWhere(Match match) const;
    /// Takes a registered listener out of every list and returns it.
    [[nodiscard]] std::unique_ptr<EventListener> unregister(EventListener* listener);
    /// Unregisters the listeners bound to `node`, keeping them for the node (see forgetNode).
    void holdListenersOf(const Node* node);
    /// Drops the empty slots of removed listeners once they are half the list.
    void compactListeners();
    void deliverToHolders(TouchPhase phase);
    void endTouch();
    void collectGarbageUnlessDispatching();
    void collectGarbage();

    struct DispatchScope;

    // Registered listeners in the order they were registered; a removed one leaves an empty slot
    // until the list is compacted, so removal never searches the list.
    std::vector<std::unique_ptr<EventListener>> m_listeners;
    std::size_t m_emptySlots = 0;
    // Registered during the dispatch in progress.
    std::vector<EventListener*> m_joining;
    // The registered listeners bound to each node, in the order they were registered.
    std::unordered_map<const Node*, std::vector<EventListener*>> m_byNode;
    // Removed, and freed once no dispatch runs.
    std::vector<std::unique_ptr<EventListener>> m_removed;
    // Removed with their node: kept until the node is destroyed, so it may still name them.
    std::unordered_map<const Node*, std::vector<std::unique_ptr<EventListener>>> m_heldForNode;
    std::vector<Node*> m_roots;
    Touch m_touch;
    bool m_touchActive = false;
    std::vector<EventListenerTouchOneByOne*> m_holders;
    unsigned long m_nextOrder = 1;
    int m_dispatchDepth = 0;
    int m_nextTouchId = 1;
    bool m_touchesBlocked = false;
    bool m_keysBlocked = false;
    KeyFilter m_keyFilter;
    // Keys pressed while blocked and not released yet: their release is not heard either.
    std::vector<KeyCode> m_keysPressedWhileBlocked;
};

template <typename T>
T* EventDispatcher::addEventListenerWithSceneGraphPriority(std::unique_ptr<T> listener, Node* node) {
    static_assert(std::is_base_of_v<EventListener, T>, "listeners derive from EventListener");
    return static_cast<T*>(registerListener(std::move(listener), node, 0, true));
}

template <typename T>
T* EventDispatcher::addEventListenerWithFixedPriority(std::unique_ptr<T> listener, int fixedPriority) {
    static_assert(std::is_base_of_v<EventListener, T>, "listeners derive from EventListener");
    return static_cast<T*>(registerListener(std::move(listener), nullptr, fixedPriority, false));
}

} // namespace engine
