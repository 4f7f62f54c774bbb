#pragma once

#include "engine/core/Rect.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Node.hpp"

#include <functional>
#include <memory>

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

/// Base of the touchable widgets (Button, Text, ListView). A widget with touch enabled hears the
/// one touch through a listener bound to itself (scene-graph priority, so a widget drawn on top
/// hears first). It claims a touch that begins inside its world-transformed content rectangle,
/// while it and every ancestor are visible and no clipping ancestor hides that point; then it
/// reports began, moved, and ended when the touch is lifted inside it or cancelled when lifted
/// outside it (or taken away, say by a list that starts scrolling). Swallowing is on by
/// default: a claimed touch then reaches no listener after this one.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

    /// Called for every phase of a touch the widget claimed; `sender` is the widget.
    using TouchEventCallback = std::function<void(Node* sender, TouchEventType type)>;
    /// Called when a touch ends inside the widget; `sender` is the widget.
    using ClickCallback = std::function<void(Node* sender)>;

    Widget();
    ~Widget() override;

    [[nodiscard]] const char* getTypeName() const override;

    /// Replaces the touch event callback (an empty function removes it).
    void addTouchEventListener(TouchEventCallback callback);
    /// Replaces the click callback, which runs after the ENDED touch event.
    void addClickEventListener(ClickCallback callback);

    /// Whether the widget claims touches at all.
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const;
    /// With swallowing off, a claimed touch still reaches the listeners after this one (a list
    /// beneath an item can then scroll).
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const;
    /// True between a claimed touch's began and its end while the finger is inside the widget.
    [[nodiscard]] bool isHighlighted() const;

    /// Whether the scene point lies inside the world-transformed content rectangle, or inside
    /// the touch area it is grown to (setMinimumHitSize).
    [[nodiscard]] virtual bool hitTest(Vec2 worldPoint) const;
    /// Grows the area that takes touches, centred on the widget, to at least `size` scene points
    /// each way, where the widget itself is smaller (a small picture with a finger-sized target).
    /// Zero (the default) keeps the area to the content rectangle.
    void setMinimumHitSize(Size size);
    [[nodiscard]] Size getMinimumHitSize() const;
    /// The area that takes touches, upright in scene points: the world bounds, grown to the
    /// minimum hit size.
    [[nodiscard]] Rect getHitRect() const;
    /// Presses the widget as a tap that ends on it would: BEGAN, then ENDED and the click. Only
    /// while it runs, is shown and takes touches; returns whether it did.
    bool activate();
    /// Whether every ancestor is visible and every clipping ancestor (a list view) shows the scene
    /// point.
    [[nodiscard]] bool isClippingParentContainsPoint(Vec2 worldPoint) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    /// The handlers a widget kind may extend; the base claims the touch when it lands on the
    /// widget and turns the phases into touch events.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// A scroll with the pointer at a scene point (see EventListenerTouchOneByOne::ScrollHandler);
    /// returns true to take it. The base takes none.
    virtual bool onScroll(Vec2 location, Vec2 notches);

    /// Whether the widget would claim a touch at that scene point now.
    [[nodiscard]] bool acceptsTouchAt(Vec2 worldPoint) const;
    /// Runs the touch event callback (and, for ENDED, the click callback).
    void reportTouchEvent(TouchEventType type);
    /// The listener while running with touch enabled, else nullptr (owned by the dispatcher).
    [[nodiscard]] EventListenerTouchOneByOne* getTouchListener() const;

private:
    void registerTouchListener();
    void unregisterTouchListener();

    TouchEventCallback m_touchEventCallback;
    ClickCallback m_clickCallback;
    EventListenerTouchOneByOne* m_touchListener = nullptr;
    Size m_minimumHitSize;
    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_highlighted = false;
};

} // namespace engine
