#pragma once

#include "engine/input/KeyCode.hpp"
#include "engine/ui/Layer.hpp"

namespace engine {
class Event;
class Node;
} // namespace engine

/// A full-window layer that counts every key press and release that reaches it: put beneath an
/// overlay, it shows whether the overlay let a key through.
class KeyCounter : public engine::Layer {
public:
    /// A counter with keys enabled, added to `parent`; owned by it.
    static KeyCounter* addTo(engine::Node& parent);

    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Presses and releases heard.
    [[nodiscard]] int getKeys() const;

private:
    int m_keys = 0;
};
