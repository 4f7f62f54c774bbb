#include "engine/input/EventDispatcher.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/EventCustom.hpp"
#include "engine/input/EventKeyboard.hpp"
#include "engine/input/EventListener.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/input/EventListenerKeyboard.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/input/EventTouch.hpp"
#include "engine/scene/Node.hpp"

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

bool hasType(const EventListener& listener, int typeMask) {
    return (typeMask & (1 << static_cast<int>(listener.getType()))) != 0;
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
    raw->m_slot = m_listeners.size();
    // A listener added during a dispatch first hears the next event.
    raw->m_joining = m_dispatchDepth > 0;
    if (raw->m_joining) {
        m_joining.push_back(raw);
    }
    if (raw->m_node != nullptr) {
        m_byNode[raw->m_node].push_back(raw);
    }
    m_listeners.push_back(std::move(listener));
    return raw;
}

template <typename Match>
std::vector<EventListener*> EventDispatcher::registeredWhere(Match match) const {
    // Collected first: unregistering empties their slots.
    std::vector<EventListener*> matching;
    for (const auto& listener : m_listeners) {
        if (listener && match(*listener)) {
            matching.push_back(listener.get());
        }
    }
    return matching;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener == nullptr) {
        return;
    }
    if (listener->m_registered) {
        m_removed.push_back(unregister(listener));
    } else if (listener->m_heldForNode) {
        // Removed with its node earlier and asked for again: it may go now.
        const auto held = m_heldForNode.find(listener->m_node);
        if (held != m_heldForNode.end()) {
            auto& kept = held->second;
            const auto found = std::find_if(kept.begin(), kept.end(),
                                            [listener](const auto& owned) { return owned.get() == listener; });
            if (found != kept.end()) {
                listener->m_heldForNode = false;
                m_removed.push_back(std::move(*found));
                kept.erase(found);
            }
            if (kept.empty()) {
                m_heldForNode.erase(held);
            }
        }
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) {
        return;
    }
    holdListenersOf(node);
    if (recursive) {
        std::vector<const Node*> pending{node};
        while (!pending.empty()) {
            const Node* parent = pending.back();
            pending.pop_back();
            for (const auto& child : parent->getChildren()) {
                holdListenersOf(child.get());
                pending.push_back(child.get());
            }
        }
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::holdListenersOf(const Node* node) {
    const auto found = m_byNode.find(node);
    if (found == m_byNode.end()) {
        return;
    }
    // A copy: unregistering edits the index.
    const std::vector<EventListener*> bound = found->second;
    auto& kept = m_heldForNode[node];
    for (EventListener* listener : bound) {
        kept.push_back(unregister(listener));
        listener->m_heldForNode = true;
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    const std::vector<EventListener*> matching = registeredWhere([&eventName](const EventListener& listener) {
        return listener.getType() == EventListener::Type::Custom &&
               static_cast<const EventListenerCustom&>(listener).getEventName() == eventName;
    });
    for (EventListener* listener : matching) {
        m_removed.push_back(unregister(listener));
    }
    collectGarbageUnlessDispatching();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : registeredWhere([](const EventListener& /*listener*/) { return true; })) {
        const Node* node = listener->m_node;
        std::unique_ptr<EventListener> owned = unregister(listener);
        // Nodes may still hold pointers to their own listeners.
        if (node != nullptr) {
            listener->m_heldForNode = true;
            m_heldForNode[node].push_back(std::move(owned));
        } else {
            m_removed.push_back(std::move(owned));
        }
    }
    collectGarbageUnlessDispatching();
}

std::unique_ptr<EventListener> EventDispatcher::unregister(EventListener* listener) {
    listener->m_registered = false;
    m_holders.erase(std::remove(m_holders.begin(), m_holders.end(), listener), m_holders.end());
    if (const auto bound = m_byNode.find(listener->m_node); listener->m_node != nullptr && bound != m_byNode.end()) {
        std::vector<EventListener*>& list = bound->second;
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
        if (list.empty()) {
            m_byNode.erase(bound);
        }
    }
    ++m_emptySlots;
    return std::move(m_listeners[listener->m_slot]);
}

void EventDispatcher::forgetNode(const Node* node) {
    const auto bound = m_byNode.find(node);
    if (bound != m_byNode.end()) {
        const std::vector<EventListener*> listeners = std::move(bound->second);
        m_byNode.erase(bound);
        for (EventListener* listener : listeners) {
            // Out of the node's list already; and the node is gone, so nothing may name it.
            listener->m_node = nullptr;
            m_removed.push_back(unregister(listener));
        }
    }
    const auto held = m_heldForNode.find(node);
    if (held != m_heldForNode.end()) {
        for (auto& listener : held->second) {
            listener->m_node = nullptr;
            listener->m_heldForNode = false;
            m_removed.push_back(std::move(listener));
        }
        m_heldForNode.erase(held);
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
    // Before freeing: a listener that joined and was removed in the same dispatch is freed here.
    for (EventListener* listener : m_joining) {
        listener->m_joining = false;
    }
    m_joining.clear();
    m_removed.clear();
    compactListeners();
}

void EventDispatcher::compactListeners() {
    if (m_emptySlots == 0 || m_emptySlots * 2 < m_listeners.size()) {
        return;
    }
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), nullptr), m_listeners.end());
    for (std::size_t slot = 0; slot < m_listeners.size(); ++slot) {
        m_listeners[slot]->m_slot = slot;
    }
    m_emptySlots = 0;
}

std::size_t EventDispatcher::getListenerCount() const {
    return m_listeners.size() - m_emptySlots;
}

std::size_t EventDispatcher::getIndexedNodeCount() const {
    std::size_t count = m_byNode.size();
    for (const auto& held : m_heldForNode) {
        if (m_byNode.count(held.first) == 0) {
            ++count;
        }
    }
    return count;
}

void EventDispatcher::setSceneGraphRoots(std::vector<Node*> roots) {
    m_roots = std::move(roots);
}

// --- Order -----------------------------------------------------------------------------------

std::vector<EventListener*> EventDispatcher::listenersInOrder(int typeMask) const {
    std::vector<EventListener*> negative;
    std::vector<EventListener*> positive;
    bool sceneGraph = false;
    for (const auto& listener : m_listeners) {
        if (!listener || listener->m_joining || !hasType(*listener, typeMask)) {
            continue;
        }
        if (listener->m_node != nullptr) {
            sceneGraph = true;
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
    if (sceneGraph) {
        for (Node* root : m_roots) {
            if (root != nullptr) {
                sceneGraphOrder(root, typeMask, ordered);
            }
        }
    }
    ordered.insert(ordered.end(), positive.begin(), positive.end());
    return ordered;
}

void EventDispatcher::sceneGraphOrder(const Node* node, int typeMask, std::vector<EventListener*>& out) const {
    // Reverse drawing order: children drawn above, then the node, then children drawn below.
    const auto& children = node->getChildren();
    std::size_t index = children.size();
    for (; index > 0 && children[index - 1]->getLocalZOrder() >= 0; --index) {
        sceneGraphOrder(children[index - 1].get(), typeMask, out);
    }
    const auto found = m_byNode.find(node);
    if (found != m_byNode.end() && node->isRunning()) {
        for (EventListener* listener : found->second) {
            if (!listener->m_joining && hasType(*listener, typeMask)) {
                out.push_back(listener);
            }
        }
    }
    for (; index > 0; --index) {
        sceneGraphOrder(children[index - 1].get(), typeMask, out);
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
    if (m_keyFilter && m_keyFilter(keyCode, pressed)) {
        return;
    }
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

void EventDispatcher::setKeyFilter(KeyFilter filter) {
    m_keyFilter = std::move(filter);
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
