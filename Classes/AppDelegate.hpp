#pragma once

#include "engine/platform/Application.hpp"

/// The game's application object: the platform calls its four moments. Launching starts the
/// analytics service, sets up the view (1/60 s frames, a 480 x 320 design area covering the
/// screen, a content scale from the frame height, pictures at the density of the one picture set
/// the game ships) and runs the title screen. Going to the background announces it to the screens
/// (a phone may end the game there without another word) and stops the frame loop; the
/// foreground starts it again. It holds no state.
class AppDelegate : public engine::Application {
public:
    /// The custom event sent, at once and before the frame loop stops, when the application goes
    /// to the background: a screen that holds progress stores it then.
    static constexpr const char* kDidEnterBackgroundEvent = "application-did-enter-background";

    AppDelegate();
    ~AppDelegate() override;

    /// Red, green, blue and alpha 8 bits each, depth 24, stencil 8.
    void initSurfaceAttributes() override;
    /// The start sequence; true in every case.
    bool applicationDidFinishLaunching() override;
    /// Sends kDidEnterBackgroundEvent, then stops the frame loop.
    void applicationDidEnterBackground() override;
    /// Starts the frame loop again; nothing else.
    void applicationWillEnterForeground() override;

    /// The content scale factor for a frame of that many pixels high: 2048 / 480 above 768,
    /// 1024 / 480 above 320, 1 otherwise (the width never matters).
    [[nodiscard]] static float contentScaleFactorForFrameHeight(float frameHeight);
    /// Image pixels per point of the game's pictures: one set, drawn for the largest frames
    /// (2048 / 480), so every picture keeps its size in points on every frame.
    [[nodiscard]] static float assetPixelsPerPoint();
};
