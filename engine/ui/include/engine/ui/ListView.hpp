#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/ui/Widget.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Event;
class Touch;

/// A vertical scrolling list. Its content size is the view; the items live in an inner
/// container that moves up and down inside it. Items are stacked from the top without gaps and
/// centred horizontally (or at the left or right edge, by gravity). Once there are items, the
/// inner container is as tall as they are together, and never smaller than the view.
///
/// A drag inside the view scrolls it; released, the list glides on (inertia) and, dragged past
/// an end with bounce on, springs back. When a drag moves more than DragThreshold points from
/// where it began, the item under the finger gets CANCELED, so lifting then selects nothing.
/// Items must not swallow touches for the list to scroll when a drag starts on them. The list
/// swallows the touches it claims. There is no scroll bar.
///
/// The mouse wheel and a touchpad scroll the list under the pointer by WheelStep points a notch,
/// within its ends or, with bounce on, a little past them and back.
///
/// Items are drawn clipped to the view (to its upright bounds when the list is turned), and
/// touches outside the view never reach an item. A list inside another shows only what both
/// views cover.
class ListView : public Widget {
public:
    enum class Direction { VERTICAL };
    /// Where items sit across the list.
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL };

    /// Points a touch must move from its start before the press becomes a scroll.
    static constexpr float DragThreshold = 8.0f;
    /// Points the content moves for one notch of a mouse wheel.
    static constexpr float WheelStep = 30.0f;

    [[nodiscard]] static std::unique_ptr<ListView> create();

    ListView();
    ~ListView() override;

    bool init() override;
    [[nodiscard]] const char* getTypeName() const override;

    /// The view's size; relays the items out.
    void setContentSize(Size size) override;
    /// The inner container's size while the list has no items; items then decide its height.
    void setInnerContainerSize(Size size);
    [[nodiscard]] Size getInnerContainerSize() const;
    /// The node that holds the items, for positions and dumps.
    [[nodiscard]] Node* getInnerContainer() const;
    /// The inner container's bottom-left corner in the view's space.
    [[nodiscard]] Vec2 getInnerContainerPosition() const;

    /// Only VERTICAL exists.
    void setDirection(Direction direction);
    [[nodiscard]] Direction getDirection() const;
    void setGravity(Gravity gravity);
    [[nodiscard]] Gravity getGravity() const;
    /// The list never draws a scroll bar; kept for callers that switch it off.
    void setScrollBarEnabled(bool enabled);
    [[nodiscard]] bool isScrollBarEnabled() const;
    /// Off, the list stops dead at its ends instead of stretching and springing back.
    void setBounceEnabled(bool enabled);
    [[nodiscard]] bool isBounceEnabled() const;
    /// Off, a released drag stops where it is.
    void setInertiaScrollEnabled(bool enabled);
    [[nodiscard]] bool isInertiaScrollEnabled() const;

    /// Appends an item at the bottom and lays the list out again. A null item is logged and
    /// ignored.
    void pushBackCustomItem(std::unique_ptr<Widget> item);
    /// The items from top to bottom.
    [[nodiscard]] const std::vector<Widget*>& getItems() const;
    /// The item at `index`, or nullptr past the end.
    [[nodiscard]] Widget* getItem(std::size_t index) const;
    /// Removes every item (destroyed at the end of the frame).
    void removeAllItems();

    /// How far the content is scrolled down from its top, in points: 0 at the top, and
    /// getMaxScrollOffset() at the bottom; outside that range while stretched past an end.
    [[nodiscard]] float getScrollOffset() const;
    [[nodiscard]] float getMaxScrollOffset() const;
    /// Moves the content at once and stops any glide or spring.
    void jumpToScrollOffset(float offset);
    /// Scrolls at once, as little as it takes, so that `item` (an item of this list, or a node
    /// inside one) lies wholly in the view, or its top does when it is taller than the view.
    void scrollToShow(const Node* item);
    /// True while the content glides or springs back after a release.
    [[nodiscard]] bool isAutoScrolling() const;
    /// True from the moment a touch passed the drag threshold until it ends.
    [[nodiscard]] bool isDragging() const;

    void update(float dt) override;
    void onEnter() override;
    /// True: the view is the clip.
    [[nodiscard]] bool clipsChildren() const override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    /// Takes every scroll over the view; moves only while no touch holds the list.
    bool onScroll(Vec2 location, Vec2 notches) override;

private:
    struct VelocitySample {
        double time = 0.0;
        float offset = 0.0f;
    };

    void doLayout();
    void collectItems() const;
    void applyScrollOffset();
    void recordSample(float rawOffset);
    void releaseDrag(Vec2 location);
    void stepGlide(float dt);
    void stepSpringBack(float dt);
    /// Where the content shows for a finger that would have moved it to `rawOffset`.
    [[nodiscard]] float stretchedOffset(float rawOffset) const;
    /// The inverse of stretchedOffset, to catch a list that is springing back.
    [[nodiscard]] float unstretchedOffset(float offset) const;
    [[nodiscard]] float releaseVelocity() const;
    /// How far `offset` lies before the top (negative) or past the bottom (positive); 0 inside.
    [[nodiscard]] float distancePastEnd(float offset) const;

    Node* m_innerContainer = nullptr;
    // Rebuilt from the inner container's children on each look, so an item removed by other
    // hands never lingers here.
    mutable std::vector<Widget*> m_items;
    std::size_t m_laidOutChildren = 0;
    Size m_requestedInnerSize;
    Size m_innerSize;
    Direction m_direction = Direction::VERTICAL;
    Gravity m_gravity = Gravity::CENTER_HORIZONTAL;
    bool m_scrollBarEnabled = false;
    bool m_bounceEnabled = false;
    bool m_inertiaEnabled = true;

    float m_scrollOffset = 0.0f;
    // The touch in progress: where it began, in scene points and along the list, and the offset
    // then.
    bool m_touching = false;
    bool m_dragging = false;
    Vec2 m_touchStart;
    float m_dragStartY = 0.0f;
    float m_rawOffsetAtDragStart = 0.0f;
    std::vector<VelocitySample> m_samples;
    double m_clock = 0.0;
    // After a release: the glide's speed (points per second, positive scrolls down the list).
    float m_velocity = 0.0f;
    bool m_gliding = false;
    bool m_springing = false;
};

} // namespace engine
