#include "engine/ui/Widget.hpp"

#include "engine/core/Rect.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Widget::Widget() {
    setAnchorPoint({0.5f, 0.5f});
}

Widget::~Widget() = default;

const char* Widget::getTypeName() const {
    return "Widget";
}

void Widget::addTouchEventListener(TouchEventCallback callback) {
    m_touchEventCallback = std::move(callback);
}

void Widget::addClickEventListener(ClickCallback callback) {
    m_clickCallback = std::move(callback);
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) {
        return;
    }
    m_touchEnabled = enabled;
    if (enabled && isRunning()) {
        registerTouchListener();
    } else if (!enabled) {
        unregisterTouchListener();
    }
}

bool Widget::isTouchEnabled() const {
    return m_touchEnabled;
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_touchListener != nullptr) {
        m_touchListener->setSwallowTouches(swallow);
    }
}

bool Widget::isSwallowTouches() const {
    return m_swallowTouches;
}

bool Widget::isHighlighted() const {
    return m_highlighted;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size size = getContentSize();
    if (Rect{Vec2::Zero, size}.containsPoint(local)) {
        return true;
    }
    if (m_minimumHitSize.width <= 0.0f && m_minimumHitSize.height <= 0.0f) {
        return false;
    }
    // A widget shrunk to nothing (a zero scale) gains no area.
    const Rect hit = getHitRect();
    return hit.size.width > 0.0f && hit.size.height > 0.0f && hit.containsPoint(worldPoint);
}

void Widget::setMinimumHitSize(Size size) {
    m_minimumHitSize = size;
}

Size Widget::getMinimumHitSize() const {
    return m_minimumHitSize;
}

Rect Widget::getHitRect() const {
    const Rect box = getWorldBoundingBox();
    // A widget no hit test matches (a zero scale) gains no area either.
    if (box.size.width <= 0.0f || box.size.height <= 0.0f) {
        return box;
    }
    const float width = std::max(box.size.width, m_minimumHitSize.width);
    const float height = std::max(box.size.height, m_minimumHitSize.height);
    return {{box.getMidX() - width / 2.0f, box.getMidY() - height / 2.0f}, {width, height}};
}

bool Widget::activate() {
    if (!m_touchEnabled || !isRunning() || !isVisible()) {
        return false;
    }
    for (const Node* ancestor = getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return false;
        }
    }
    reportTouchEvent(TouchEventType::BEGAN);
    reportTouchEvent(TouchEventType::ENDED);
    return true;
}

bool Widget::isClippingParentContainsPoint(Vec2 worldPoint) const {
    for (const Node* ancestor = getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        if (!ancestor->isVisible()) {
            return false;
        }
        // An item scrolled out of its list cannot be touched through the list's edge.
        if (ancestor->clipsChildren() &&
            !ancestor->getClipRect().containsPoint(ancestor->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    if (m_touchEnabled) {
        registerTouchListener();
    }
}

void Widget::onExit() {
    unregisterTouchListener();
    Node::onExit();
}

void Widget::cleanup() {
    // The base removes every listener bound to this node, ours included.
    Node::cleanup();
    m_touchListener = nullptr;
    m_highlighted = false;
}

bool Widget::onTouchBegan(Touch* touch, Event* /*event*/) {
    if (!acceptsTouchAt(touch->getLocation())) {
        return false;
    }
    m_highlighted = true;
    reportTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event* /*event*/) {
    m_highlighted = hitTest(touch->getLocation()) && isClippingParentContainsPoint(touch->getLocation());
    reportTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event* /*event*/) {
    const bool inside = hitTest(touch->getLocation()) && isClippingParentContainsPoint(touch->getLocation());
    m_highlighted = false;
    reportTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* /*touch*/, Event* /*event*/) {
    m_highlighted = false;
    reportTouchEvent(TouchEventType::CANCELED);
}

bool Widget::onScroll(Vec2 /*location*/, Vec2 /*notches*/) {
    return false;
}

bool Widget::acceptsTouchAt(Vec2 worldPoint) const {
    return m_touchEnabled && isRunning() && isVisible() && hitTest(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

void Widget::reportTouchEvent(TouchEventType type) {
    // Copies, so a callback may replace the callbacks (or remove this widget) while it runs;
    // removal only detaches, destruction waits for the end of the frame.
    if (TouchEventCallback touchCallback = m_touchEventCallback) {
        touchCallback(this, type);
    }
    if (type == TouchEventType::ENDED) {
        if (ClickCallback clickCallback = m_clickCallback) {
            clickCallback(this);
        }
    }
}

EventListenerTouchOneByOne* Widget::getTouchListener() const {
    return m_touchListener;
}

void Widget::registerTouchListener() {
    if (m_touchListener != nullptr) {
        return;
    }
    EventDispatcher* dispatcher = getEventDispatcher();
    if (dispatcher == nullptr) {
        return;
    }
    auto listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(m_swallowTouches);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    listener->onScroll = [this](Vec2 location, Vec2 notches) { return onScroll(location, notches); };
    m_touchListener = dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
}

void Widget::unregisterTouchListener() {
    if (m_touchListener == nullptr) {
        return;
    }
    if (EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->removeEventListener(m_touchListener);
    }
    m_touchListener = nullptr;
    m_highlighted = false;
}

} // namespace engine
