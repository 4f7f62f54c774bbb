#include "engine/ui/ListView.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Release speeds above this are taken as this (points per second).
constexpr float kMaxVelocity = 4000.0f;
// How fast a glide loses speed inside the list, and past an end (per second).
constexpr float kGlideDecay = 3.0f;
constexpr float kOvershootDecay = 25.0f;
// Below this speed a glide stops (points per second).
constexpr float kStopSpeed = 10.0f;
// How fast a list stretched past an end springs back (per second), and where it snaps home.
constexpr float kSpringRate = 12.0f;
constexpr float kSpringSnap = 0.5f;
// The release speed is measured over the last part of the drag (seconds).
constexpr double kVelocityWindow = 0.1;

} // namespace

std::unique_ptr<ListView> ListView::create() {
    auto list = std::make_unique<ListView>();
    if (!list->init()) {
        return nullptr;
    }
    return list;
}

ListView::ListView() {
    setAnchorPoint(Vec2::Zero);
    setTouchEnabled(true);
    auto inner = Node::create();
    inner->setAnchorPoint(Vec2::Zero);
    m_innerContainer = addChild(std::move(inner));
    doLayout();
}

ListView::~ListView() = default;

bool ListView::init() {
    return Widget::init();
}

const char* ListView::getTypeName() const {
    return "ListView";
}

void ListView::setContentSize(Size size) {
    Widget::setContentSize(size);
    doLayout();
}

void ListView::setInnerContainerSize(Size size) {
    m_requestedInnerSize = size;
    doLayout();
}

Size ListView::getInnerContainerSize() const {
    return m_innerSize;
}
Node* ListView::getInnerContainer() const {
    return m_innerContainer;
}
Vec2 ListView::getInnerContainerPosition() const {
    return m_innerContainer->getPosition();
}

void ListView::setDirection(Direction direction) {
    m_direction = direction;
}
ListView::Direction ListView::getDirection() const {
    return m_direction;
}

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    doLayout();
}

ListView::Gravity ListView::getGravity() const {
    return m_gravity;
}
void ListView::setScrollBarEnabled(bool enabled) {
    m_scrollBarEnabled = enabled;
}
bool ListView::isScrollBarEnabled() const {
    return m_scrollBarEnabled;
}

void ListView::setBounceEnabled(bool enabled) {
    m_bounceEnabled = enabled;
    if (!enabled) {
        m_springing = false;
        m_scrollOffset = std::clamp(m_scrollOffset, 0.0f, getMaxScrollOffset());
        applyScrollOffset();
    }
}

bool ListView::isBounceEnabled() const {
    return m_bounceEnabled;
}
void ListView::setInertiaScrollEnabled(bool enabled) {
    m_inertiaEnabled = enabled;
}
bool ListView::isInertiaScrollEnabled() const {
    return m_inertiaEnabled;
}

void ListView::pushBackCustomItem(std::unique_ptr<Widget> item) {
    if (!item) {
        Log::write("LISTVIEW", "pushBackCustomItem was given no item");
        return;
    }
    m_innerContainer->addChild(std::move(item));
    doLayout();
}

const std::vector<Widget*>& ListView::getItems() const {
    collectItems();
    return m_items;
}

Widget* ListView::getItem(std::size_t index) const {
    const std::vector<Widget*>& items = getItems();
    return index < items.size() ? items[index] : nullptr;
}

void ListView::removeAllItems() {
    for (Widget* item : std::vector<Widget*>(getItems())) {
        item->removeFromParent();
    }
    doLayout();
}

float ListView::getScrollOffset() const {
    return m_scrollOffset;
}

float ListView::getMaxScrollOffset() const {
    return std::max(0.0f, m_innerSize.height - getContentSize().height);
}

void ListView::jumpToScrollOffset(float offset) {
    m_gliding = false;
    m_springing = false;
    m_velocity = 0.0f;
    m_scrollOffset = std::clamp(offset, 0.0f, getMaxScrollOffset());
    applyScrollOffset();
}

void ListView::scrollToShow(const Node* item) {
    if (item == nullptr || m_innerContainer == nullptr) {
        return;
    }
    // The item's edges below the content's top, in the view's points.
    const Rect box = item->getWorldBoundingBox();
    const Vec2 top = m_innerContainer->convertToNodeSpace({box.getMidX(), box.getMaxY()});
    const Vec2 bottom = m_innerContainer->convertToNodeSpace({box.getMidX(), box.getMinY()});
    const float fromTop = m_innerSize.height - top.y;
    const float toBottom = m_innerSize.height - bottom.y;
    const float viewHeight = getContentSize().height;
    float offset = m_scrollOffset;
    if (toBottom > offset + viewHeight) {
        offset = toBottom - viewHeight;
    }
    if (fromTop < offset) {
        offset = fromTop;
    }
    if (offset != m_scrollOffset) {
        jumpToScrollOffset(std::clamp(offset, 0.0f, getMaxScrollOffset()));
    }
}

bool ListView::isAutoScrolling() const {
    return m_gliding || m_springing;
}
bool ListView::isDragging() const {
    return m_dragging;
}

bool ListView::clipsChildren() const {
    // Items show, and take touches, only inside the view.
    return true;
}

void ListView::onEnter() {
    Widget::onEnter();
    // Glides, springs and the clock of release speeds run on frames.
    scheduleUpdate();
}

void ListView::update(float dt) {
    m_clock += static_cast<double>(dt);
    // An item removed by other hands than ours leaves a gap to close.
    if (m_innerContainer->getChildrenCount() != m_laidOutChildren) {
        doLayout();
    }
    if (m_gliding) {
        stepGlide(dt);
    } else if (m_springing) {
        stepSpringBack(dt);
    }
}

bool ListView::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) {
        return false;
    }
    // A finger on a moving list catches it.
    m_touching = true;
    m_dragging = false;
    m_gliding = false;
    m_springing = false;
    m_velocity = 0.0f;
    m_touchStart = touch->getLocation();
    // The content follows the finger from where it went down, once the press is a drag.
    m_dragStartY = convertToNodeSpace(m_touchStart).y;
    m_rawOffsetAtDragStart = unstretchedOffset(m_scrollOffset);
    m_samples.clear();
    recordSample(m_rawOffsetAtDragStart);
    return true;
}

void ListView::onTouchMoved(Touch* touch, Event* event) {
    const Vec2 location = touch->getLocation();
    if (!m_dragging) {
        if (location.distance(m_touchStart) <= DragThreshold) {
            Widget::onTouchMoved(touch, event);
            return;
        }
        // The press turns into a scroll: the item under the finger must not act on it.
        m_dragging = true;
        if (EventDispatcher* dispatcher = getEventDispatcher()) {
            dispatcher->cancelTouchForOthers(getTouchListener());
        }
    }
    const float raw = m_rawOffsetAtDragStart + (convertToNodeSpace(location).y - m_dragStartY);
    recordSample(raw);
    m_scrollOffset = stretchedOffset(raw);
    applyScrollOffset();
    Widget::onTouchMoved(touch, event);
}

void ListView::onTouchEnded(Touch* touch, Event* event) {
    releaseDrag(touch->getLocation());
    Widget::onTouchEnded(touch, event);
}

void ListView::onTouchCancelled(Touch* touch, Event* event) {
    releaseDrag(touch->getLocation());
    Widget::onTouchCancelled(touch, event);
}

bool ListView::onScroll(Vec2 location, Vec2 notches) {
    if (!acceptsTouchAt(location)) {
        return false;
    }
    // A finger on the list has it; the wheel waits.
    if (m_touching || notches.y == 0.0f) {
        return true;
    }
    // A notch away from the user shows what lies above: the offset shrinks.
    m_gliding = false;
    m_velocity = 0.0f;
    m_scrollOffset = stretchedOffset(unstretchedOffset(m_scrollOffset) - notches.y * WheelStep);
    m_springing = m_bounceEnabled && distancePastEnd(m_scrollOffset) != 0.0f;
    applyScrollOffset();
    return true;
}

void ListView::collectItems() const {
    m_items.clear();
    for (const auto& child : m_innerContainer->getChildren()) {
        if (auto* item = dynamic_cast<Widget*>(child.get())) {
            m_items.push_back(item);
        }
    }
}

void ListView::doLayout() {
    collectItems();
    m_laidOutChildren = m_innerContainer->getChildrenCount();
    const Size view = getContentSize();
    float itemsHeight = 0.0f;
    for (const Widget* item : m_items) {
        itemsHeight += item->getBoundingBox().size.height;
    }
    const float innerHeight = m_items.empty() ? m_requestedInnerSize.height : itemsHeight;
    m_innerSize = Size{std::max(view.width, m_requestedInnerSize.width), std::max(view.height, innerHeight)};
    m_innerContainer->setContentSize(m_innerSize);

    // Stacked from the top without gaps; bounding boxes account for each item's anchor and scale.
    float top = m_innerSize.height;
    for (Widget* item : m_items) {
        const Rect box = item->getBoundingBox();
        float left = (m_innerSize.width - box.size.width) / 2.0f;
        if (m_gravity == Gravity::LEFT) {
            left = 0.0f;
        } else if (m_gravity == Gravity::RIGHT) {
            left = m_innerSize.width - box.size.width;
        }
        const float bottom = top - box.size.height;
        item->setPosition(item->getPosition() + Vec2{left - box.origin.x, bottom - box.origin.y});
        top = bottom;
    }
    if (!m_touching && !isAutoScrolling()) {
        m_scrollOffset = std::clamp(m_scrollOffset, 0.0f, getMaxScrollOffset());
    }
    applyScrollOffset();
}

void ListView::applyScrollOffset() {
    const float viewHeight = getContentSize().height;
    m_innerContainer->setPosition(0.0f, viewHeight - m_innerSize.height + m_scrollOffset);
}

void ListView::recordSample(float rawOffset) {
    m_samples.push_back({m_clock, rawOffset});
    // Only the last part of the drag decides the release speed.
    const double oldest = m_clock - kVelocityWindow;
    const auto firstKept = std::find_if(m_samples.begin(), m_samples.end(),
                                        [oldest](const VelocitySample& sample) { return sample.time >= oldest; });
    m_samples.erase(m_samples.begin(), firstKept);
}

void ListView::releaseDrag(Vec2 location) {
    const bool wasDragging = m_dragging;
    m_touching = false;
    m_dragging = false;
    if (wasDragging) {
        recordSample(m_rawOffsetAtDragStart + (convertToNodeSpace(location).y - m_dragStartY));
    }
    m_velocity = wasDragging && m_inertiaEnabled ? releaseVelocity() : 0.0f;
    m_samples.clear();
    if (distancePastEnd(m_scrollOffset) != 0.0f) {
        m_springing = m_bounceEnabled;
        m_velocity = 0.0f;
    } else {
        m_gliding = std::fabs(m_velocity) >= kStopSpeed;
    }
}

void ListView::stepGlide(float dt) {
    m_scrollOffset += m_velocity * dt;
    const float past = distancePastEnd(m_scrollOffset);
    if (past == 0.0f) {
        m_velocity *= std::exp(-kGlideDecay * dt);
        m_gliding = std::fabs(m_velocity) >= kStopSpeed;
    } else if (!m_bounceEnabled) {
        // Without bounce the end is a wall.
        m_scrollOffset = std::clamp(m_scrollOffset, 0.0f, getMaxScrollOffset());
        m_velocity = 0.0f;
        m_gliding = false;
    } else {
        // Past an end the glide brakes hard, then the list springs back.
        const float limit = getContentSize().height / 2.0f;
        m_velocity *= std::exp(-kOvershootDecay * dt);
        if (std::fabs(past) >= limit) {
            m_scrollOffset -= past - std::copysign(limit, past);
            m_velocity = 0.0f;
        }
        if (std::fabs(m_velocity) < kStopSpeed) {
            m_velocity = 0.0f;
            m_gliding = false;
            m_springing = true;
        }
    }
    applyScrollOffset();
}

void ListView::stepSpringBack(float dt) {
    float past = distancePastEnd(m_scrollOffset);
    const float end = past > 0.0f ? getMaxScrollOffset() : 0.0f;
    past *= std::exp(-kSpringRate * dt);
    if (std::fabs(past) < kSpringSnap) {
        // The last step lands exactly on the end.
        past = 0.0f;
        m_springing = false;
    }
    m_scrollOffset = end + past;
    applyScrollOffset();
}

float ListView::stretchedOffset(float rawOffset) const {
    const float maxOffset = getMaxScrollOffset();
    const float viewHeight = getContentSize().height;
    if (!m_bounceEnabled || viewHeight <= 0.0f) {
        return std::clamp(rawOffset, 0.0f, maxOffset);
    }
    const float past = distancePastEnd(rawOffset);
    if (past == 0.0f) {
        return rawOffset;
    }
    // Dragged past an end the list follows ever less: half the finger's way at first, never
    // more than half the view.
    const float end = past > 0.0f ? maxOffset : 0.0f;
    const float stretch = viewHeight / 2.0f * (1.0f - 1.0f / (1.0f + std::fabs(past) / viewHeight));
    return end + std::copysign(stretch, past);
}

float ListView::unstretchedOffset(float offset) const {
    const float viewHeight = getContentSize().height;
    const float past = distancePastEnd(offset);
    if (!m_bounceEnabled || viewHeight <= 0.0f || past == 0.0f) {
        return offset;
    }
    const float end = past > 0.0f ? getMaxScrollOffset() : 0.0f;
    const float stretch = std::min(std::fabs(past), viewHeight / 2.0f * 0.999f);
    const float raw = viewHeight / (1.0f - 2.0f * stretch / viewHeight) - viewHeight;
    return end + std::copysign(raw, past);
}

float ListView::releaseVelocity() const {
    if (m_samples.size() < 2) {
        return 0.0f;
    }
    const VelocitySample& first = m_samples.front();
    const VelocitySample& last = m_samples.back();
    const double elapsed = last.time - first.time;
    if (elapsed <= 0.0) {
        return 0.0f;
    }
    const auto velocity = static_cast<float>(static_cast<double>(last.offset - first.offset) / elapsed);
    return std::clamp(velocity, -kMaxVelocity, kMaxVelocity);
}

float ListView::distancePastEnd(float offset) const {
    if (offset < 0.0f) {
        return offset;
    }
    const float maxOffset = getMaxScrollOffset();
    return offset > maxOffset ? offset - maxOffset : 0.0f;
}

} // namespace engine
