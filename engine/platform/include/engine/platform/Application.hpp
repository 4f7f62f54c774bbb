#pragma once

namespace engine {

/// Bits of the drawing surface the game asks for before it is made.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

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
