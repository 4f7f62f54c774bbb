#pragma once

#include "engine/platform/SurfaceAttributes.hpp"

namespace engine {

/// The game's application object: the platform calls these four moments on it.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Before the drawing surface is made; hand the attributes to Director::setSurfaceAttributes.
    virtual void initSurfaceAttributes();
    /// Once launching has finished: set up the view and run the first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    /// Sent to the background: usually Director::stopAnimation().
    virtual void applicationDidEnterBackground() = 0;
    /// Back in the foreground: usually Director::startAnimation().
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
