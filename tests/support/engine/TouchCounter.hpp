#pragma once

#include "engine/ui/Layer.hpp"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

/// A full-window layer that claims and counts every touch that reaches it: put beneath an
/// overlay, it shows whether the overlay let a touch through.
class TouchCounter : public engine::Layer {
public:
    /// A counter with touches enabled, added to `parent`; owned by it.
    static TouchCounter* addTo(engine::Node& parent);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// Touches that began on this layer.
    [[nodiscard]] int getTouches() const;

private:
    int m_touches = 0;
};
