#pragma once

#include "engine/input/KeyCode.hpp"
#include "engine/scene/Node.hpp"

#include <memory>

namespace engine {

class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

/// A full-window node that can hear keys and touches through its own virtual handlers. Its
/// content size is the window size; its position places its bottom-left corner.
class Layer : public Node {
public:
    [[nodiscard]] static std::unique_ptr<Layer> create();

    Layer();

    bool init() override;
    [[nodiscard]] const char* getTypeName() const override;

    /// Registers (or removes) a keyboard listener bound to this layer that calls onKeyPressed
    /// and onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    [[nodiscard]] bool isKeyboardEnabled() const;
    virtual void onKeyPressed(KeyCode keyCode, Event* event);
    virtual void onKeyReleased(KeyCode keyCode, Event* event);

    /// Registers (or removes) a one-by-one touch listener bound to this layer that calls the
    /// onTouch* handlers; swallowing as set by setSwallowsTouches (off by default).
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const;
    void setSwallowsTouches(bool swallow);
    /// Claims the touch when it returns true; the default claims nothing.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

private:
    EventListenerKeyboard* m_keyboardListener = nullptr;
    EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_swallowsTouches = false;
};

} // namespace engine
