#include "engine/EventDispatcher.hpp"

#include "engine/EventCustom.hpp"
#include "engine/EventKeyboard.hpp"
#include "engine/EventListener.hpp"
#include "engine/EventListenerCustom.hpp"
#include "engine/EventListenerKeyboard.hpp"
#include "engine/EventListenerTouchOneByOne.hpp"
#include "engine/EventTouch.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTag = "EVENTS";

bool byPriority(const EventListener* lhs, const EventListener* rhs) {
    return lhs->getFixedPriority() < rhs->getFixedPriority();
}

// Whether the node is drawn at that scene point: running, shown with every ancestor, and its
// bounds hold the point.
bool showsAt(const Node* node, Vec2 location) {
    if (node == nullptr || !node->isRunning() || !node->getWorldBoundingBox().containsPoint(location)) {
        return false;
    }
    for (const Node* current = node; current != nullptr; current = current->getParent()) {
        if (!current->isVisible()) {
            return false;
        }
    }
    return true;
}

bool isSubtreeOf(const Node* node, const Node* root) {
    for (const Node* current = node; current != nullptr; current = current->getParent()) {
        if (current == root) {
            return true;
        }
    }
    return false;
}

} // namespace

// Counts nested dispatches; the outermost one frees what was removed during it.
struct EventDispatcher::DispatchScope {
    explicit DispatchScope(EventDispatcher& dispatcher) : owner(dispatcher) { ++owner.m_dispatchDepth; }
    ~DispatchScope() {
        if (--owner.m_dispatchDepth == 0) {
            owner.collectGarbage();
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

    EventDispatcher& owner;
};

EventDispatcher::EventDispatcher() : m_touch(0, Vec2::Zero) {}

EventDispatcher::~EventDispatcher() = default;

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             EventListenerCustom::Handler handler) {
    return addEventListenerWithFixedPriority(EventListenerCustom::create(eventName, std::move(handler)), 1);
}

EventListener* EventDispatcher::registerListener(std::unique_ptr<EventListener> listener, Node* node, int fixedPriority,
                                                 bool sceneGraph) {
    if (!listener) {
        Log::write(kTag, "cannot add an empty listener");
        return nullptr;
    }
    if (sceneGraph && node == nullptr) {
        Log::write(kTag, "a scene-graph listener needs a node; use a fixed priority instead");
        return nullptr;
    }
    if (!sceneGraph && fixedPriority == 0) {
        Log::write(kTag, "fixed priority 0 is reserved for scene-graph listeners; using 1");
        fixedPriority = 1;
    }
    EventListener* raw = listener.get();
    raw->m_node = sceneGraph ? node : nullptr;
    raw->m_fixedPriority = sceneGraph ? 0 : fixedPriority;
    raw->m_order = m_nextOrder++;
    raw->m_registered = true;
    raw->m_heldForNode = false;
    // A listener added during a dispatch first hears the next event.
    (m_dispatchDepth > 0 ? m_added : m_listeners).push_back(std::move(listener));
    return raw;
}

template <typename Match>
std::vector<EventListener*> EventDispatcher::registeredWhere(Match match) const {
    // Collected first: unregistering moves listeners between the lists.
    std::vector<EventListener*> matching;
    for (const auto* list : {&m_listeners, &m_added}) {
        for (const auto& listener : *list) {
            if (match(*listener)) {
                matching.push_back(listener.get());
            }
        }
    }
    return matching;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr) {
        return;
    }
    if (listener->m_registered) {
        unregister(listener);
    }
    // Removed with its node earlier and asked for again: it may go now.
    for (auto& removed : m_removed) {
        if (removed.get() == listener) {
            removed->m_heldForNode = false;
        }
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) {
        return;
    }
    const std::vector<EventListener*> matching = registeredWhere([node, recursive](const EventListener& listener) {
        const Node* bound = listener.m_node;
        return bound != nullptr && (bound == node || (recursive && isSubtreeOf(bound, node)));
    });
    for (EventListener* listener : matching) {
        unregister(listener);
        listener->m_heldForNode = true;
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    const std::vector<EventListener*> matching = registeredWhere([&eventName](const EventListener& listener) {
        return listener.getType() == EventListener::Type::Custom &&
               static_cast<const EventListenerCustom&>(listener).getEventName() == eventName;
    });
    for (EventListener* listener : matching) {
        unregister(listener);
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : registeredWhere([](const EventListener& /*listener*/) { return true; })) {
        unregister(listener);
        // Nodes may still hold pointers to their own listeners.
        listener->m_heldForNode = listener->m_node != nullptr;
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    m_holders.erase(std::remove(m_holders.begin(), m_holders.end(), listener), m_holders.end());
    for (auto* list : {&m_listeners, &m_added}) {
        const auto found =
            std::find_if(list->begin(), list->end(), [listener](const auto& owned) { return owned.get() == listener; });
        if (found != list->end()) {
            m_removed.push_back(std::move(*found));
            list->erase(found);
            return;
        }
    }
}

void EventDispatcher::forgetNode(const Node* node) {
    for (EventListener* listener :
         registeredWhere([node](const EventListener& listener) { return listener.m_node == node; })) {
        unregister(listener);
    }
    for (auto& removed : m_removed) {
        if (removed->m_node == node) {
            removed->m_node = nullptr;
            removed->m_heldForNode = false;
        }
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::collectGarbageUnlessDispatching() {
    // The outermost dispatch collects when it ends.
    if (m_dispatchDepth == 0) {
        collectGarbage();
    }
}

void EventDispatcher::collectGarbage() {
    for (auto& listener : m_added) {
        m_listeners.push_back(std::move(listener));
    }
    m_added.clear();
    m_removed.erase(std::remove_if(m_removed.begin(), m_removed.end(),
                                   [](const auto& listener) { return !listener->m_heldForNode; }),
                    m_removed.end());
}

std::size_t EventDispatcher::getListenerCount() const {
    return m_listeners.size() + m_added.size();
}

void EventDispatcher::setSceneGraphRoots(std::vector<Node*> roots) {
    m_roots = std::move(roots);
}

// --- Order -----------------------------------------------------------------------------------

std::vector<EventListener*> EventDispatcher::listenersInOrder(int typeMask) const {
    std::vector<EventListener*> negative;
    std::vector<EventListener*> positive;
    std::unordered_map<const Node*, std::vector<EventListener*>> byNode;
    for (const auto& listener : m_listeners) {
        if ((typeMask & (1 << static_cast<int>(listener->getType()))) == 0) {
            continue;
        }
        if (listener->m_node != nullptr) {
            byNode[listener->m_node].push_back(listener.get());
        } else if (listener->m_fixedPriority < 0) {
            negative.push_back(listener.get());
        } else {
            positive.push_back(listener.get());
        }
    }
    // m_listeners is in registration order, so equal priorities keep it.
    std::stable_sort(negative.begin(), negative.end(), byPriority);
    std::stable_sort(positive.begin(), positive.end(), byPriority);
    std::vector<EventListener*> ordered = std::move(negative);
    if (!byNode.empty()) {
        for (Node* root : m_roots) {
            if (root != nullptr) {
                sceneGraphOrder(root, byNode, ordered);
            }
        }
    }
    ordered.insert(ordered.end(), positive.begin(), positive.end());
    return ordered;
}

void EventDispatcher::sceneGraphOrder(Node* node,
                                      const std::unordered_map<const Node*, std::vector<EventListener*>>& byNode,
                                      std::vector<EventListener*>& out) const {
    // Reverse drawing order: children drawn above, then the node, then children drawn below.
    const auto& children = node->getChildren();
    std::size_t index = children.size();
    for (; index > 0 && children[index - 1]->getLocalZOrder() >= 0; --index) {
        sceneGraphOrder(children[index - 1].get(), byNode, out);
    }
    const auto found = byNode.find(node);
    if (found != byNode.end() && node->isRunning()) {
        out.insert(out.end(), found->second.begin(), found->second.end());
    }
    for (; index > 0; --index) {
        sceneGraphOrder(children[index - 1].get(), byNode, out);
    }
}

// --- Touches ---------------------------------------------------------------------------------

bool EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 location) {
    if (m_touchesBlocked) {
        return false;
    }
    const DispatchScope scope(*this);
    if (phase != TouchPhase::Began) {
        if (!m_touchActive) {
            return false;
        }
        m_touch.moveTo(location);
        deliverToHolders(phase);
        const bool held = !m_holders.empty();
        if (phase != TouchPhase::Moved) {
            endTouch();
        }
        return held;
    }
    if (m_touchActive) {
        // One touch at a time: a new one means the old one was lost.
        deliverToHolders(TouchPhase::Cancelled);
        endTouch();
    }
    m_touch = Touch(m_nextTouchId++, location);
    m_touchActive = true;
    EventTouch event;
    for (EventListener* listener : listenersInOrder(1 << static_cast<int>(EventListener::Type::TouchOneByOne))) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!touchListener->isRegistered() || !touchListener->isEnabled() || !touchListener->onTouchBegan) {
            continue;
        }
        event.setCurrentTarget(touchListener->getAssociatedNode());
        const bool claimed = touchListener->onTouchBegan(&m_touch, &event);
        if (!m_touchActive) {
            // The handler blocked touches (it started a transition, say).
            return false;
        }
        if (claimed && touchListener->isRegistered()) {
            m_holders.push_back(touchListener);
            if (touchListener->isSwallowTouches()) {
                break;
            }
        }
        if (event.isStopped()) {
            break;
        }
    }
    if (m_holders.empty()) {
        endTouch();
        return false;
    }
    return true;
}

bool EventDispatcher::dispatchScroll(Vec2 location, Vec2 notches) {
    if (m_touchesBlocked) {
        return false;
    }
    const DispatchScope scope(*this);
    for (EventListener* listener : listenersInOrder(1 << static_cast<int>(EventListener::Type::TouchOneByOne))) {
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener);
        if (!touchListener->isRegistered() || !touchListener->isEnabled()) {
            continue;
        }
        if (touchListener->onScroll && touchListener->onScroll(location, notches)) {
            return true;
        }
        // What would swallow a touch here covers what lies beneath it.
        if (touchListener->isSwallowTouches() && showsAt(touchListener->getAssociatedNode(), location)) {
            return false;
        }
    }
    return false;
}

void EventDispatcher::deliverToHolders(TouchPhase phase) {
    EventTouch event;
    // Handlers may cancel or remove holders, so walk a copy and skip those gone.
    const std::vector<EventListenerTouchOneByOne*> holders = m_holders;
    for (EventListenerTouchOneByOne* holder : holders) {
        if (std::find(m_holders.begin(), m_holders.end(), holder) == m_holders.end() || !holder->isRegistered()) {
            continue;
        }
        const EventListenerTouchOneByOne::PhaseHandler* handler = nullptr;
        switch (phase) {
        case TouchPhase::Moved:
            handler = &holder->onTouchMoved;
            break;
        case TouchPhase::Ended:
            handler = &holder->onTouchEnded;
            break;
        case TouchPhase::Cancelled:
            handler = &holder->onTouchCancelled;
            break;
        case TouchPhase::Began:
            break;
        }
        if (handler != nullptr && *handler && holder->isEnabled()) {
            event.setCurrentTarget(holder->getAssociatedNode());
            (*handler)(&m_touch, &event);
        }
        if (!m_touchActive || event.isStopped()) {
            return;
        }
    }
}

void EventDispatcher::endTouch() {
    m_touchActive = false;
    m_holders.clear();
}

void EventDispatcher::cancelTouch(EventListenerTouchOneByOne* listener) {
    const auto found = std::find(m_holders.begin(), m_holders.end(), listener);
    if (!m_touchActive || found == m_holders.end()) {
        return;
    }
    const DispatchScope scope(*this);
    m_holders.erase(found);
    if (listener->onTouchCancelled && listener->isRegistered()) {
        EventTouch event;
        event.setCurrentTarget(listener->getAssociatedNode());
        listener->onTouchCancelled(&m_touch, &event);
    }
    if (m_holders.empty()) {
        endTouch();
    }
}

void EventDispatcher::cancelTouchForOthers(const EventListenerTouchOneByOne* keeper) {
    const std::vector<EventListenerTouchOneByOne*> holders = m_holders;
    for (EventListenerTouchOneByOne* holder : holders) {
        if (holder != keeper) {
            cancelTouch(holder);
        }
    }
}

void EventDispatcher::setTouchesBlocked(bool blocked) {
    if (blocked && m_touchActive) {
        const DispatchScope scope(*this);
        deliverToHolders(TouchPhase::Cancelled);
        endTouch();
    }
    m_touchesBlocked = blocked;
}

bool EventDispatcher::areTouchesBlocked() const {
    return m_touchesBlocked;
}
const Touch* EventDispatcher::getCurrentTouch() const {
    return m_touchActive ? &m_touch : nullptr;
}

// --- Keys and custom events --------------------------------------------------------------------

void EventDispatcher::setKeysBlocked(bool blocked) {
    m_keysBlocked = blocked;
}

bool EventDispatcher::areKeysBlocked() const {
    return m_keysBlocked;
}

void EventDispatcher::dispatchKey(KeyCode keyCode, bool pressed) {
    auto& held = m_keysPressedWhileBlocked;
    const auto heldKey = std::find(held.begin(), held.end(), keyCode);
    if (!pressed && heldKey != held.end()) {
        // Keys act on release: one whose press nobody heard must not act when it is let go.
        held.erase(heldKey);
        return;
    }
    if (m_keysBlocked) {
        if (pressed && heldKey == held.end()) {
            held.push_back(keyCode);
        }
        return;
    }
    const DispatchScope scope(*this);
    EventKeyboard event(keyCode, pressed);
    for (EventListener* listener : listenersInOrder(1 << static_cast<int>(EventListener::Type::Keyboard))) {
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        if (!keyboard->isRegistered() || !keyboard->isEnabled()) {
            continue;
        }
        const EventListenerKeyboard::KeyHandler& handler = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler) {
            event.setCurrentTarget(keyboard->getAssociatedNode());
            handler(keyCode, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName) {
    const DispatchScope scope(*this);
    EventCustom event(eventName);
    for (EventListener* listener : listenersInOrder(1 << static_cast<int>(EventListener::Type::Custom))) {
        auto* custom = static_cast<EventListenerCustom*>(listener);
        if (!custom->isRegistered() || !custom->isEnabled() || custom->getEventName() != eventName) {
            continue;
        }
        event.setCurrentTarget(custom->getAssociatedNode());
        custom->invoke(&event);
        if (event.isStopped()) {
            break;
        }
    }
}

} // namespace engine
