#pragma once

#include "engine/input/KeyCode.hpp"
#include "engine/ui/Layer.hpp"

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace plugins {

/// A full-window layer a service stand-in shows over the game, as the real service's own screen
/// would be: while it is up it claims every touch and stops every key, so the screen beneath
/// hears neither. The back key, on release, goes to onBackKey.
class ModalOverlay : public engine::Layer {
public:
    /// The layer, claiming touches and keys.
    bool init() override;

    /// Claims every touch so nothing beneath hears it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyPressed(engine::KeyCode keyCode, engine::Event* event) override;
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;

protected:
    /// The back key was released over the overlay; by default nothing happens.
    virtual void onBackKey();
};

} // namespace plugins
