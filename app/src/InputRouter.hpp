#pragma once

#include "engine/input/InputEvent.hpp"

namespace engine {
class Application;
class Director;
} // namespace engine

namespace app {

/// Hands the platform's input events to the engine: touches and scrolls (frame pixels) to the
/// dispatcher in scene points through the view, keys as key codes, background and foreground to
/// the application's callbacks, a new frame size to the view (whose director hands the re-fitted
/// mapping on). The dispatcher never sees a platform event.
class InputRouter {
public:
    InputRouter(engine::Director& director, engine::Application& application);

    /// Routes one event; returns false when the user asked to quit. With `scriptedInput`, the
    /// player's touches, keys and the system's background and foreground are dropped: a script
    /// sends its own.
    bool route(const engine::InputEvent& event, bool scriptedInput);

private:
    void routePlayerInput(const engine::InputEvent& event);

    engine::Director& m_director;
    engine::Application& m_application;
};

} // namespace app
