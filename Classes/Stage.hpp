#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <memory>
#include <string>

namespace engine {
class Accessibility;
class AssetFiles;
class AudioEngine;
class Node;
class PlatformServices;
class Scene;
class SettingsStore;
} // namespace engine

/// The running engine as the game's screens and services reach it, in one place: the visible
/// area, the design size, the settings store, the asset files, the audio engine, the platform's
/// services, and the running screen and its changes. Every one copes with there being no
/// director (a test or tool without one): no area, no store, files, audio or platform, no
/// scene, and a change of screen that does nothing.
class Stage {
public:
    /// The part of the design area the frame shows, in points.
    struct Area {
        engine::Vec2 origin;
        engine::Size size;

        /// The middle of the area.
        [[nodiscard]] engine::Vec2 centre() const;
        /// Wider than tall: a phone on its side, a landscape window.
        [[nodiscard]] bool isLandscape() const;
    };

    /// Whether there is a director to run the game on.
    [[nodiscard]] static bool isUp();
    /// The visible area; empty without a director.
    [[nodiscard]] static Area visibleArea();
    /// The design size full-window nodes take; empty without a director.
    [[nodiscard]] static engine::Size winSize();
    [[nodiscard]] static engine::SettingsStore* settings();
    [[nodiscard]] static const engine::AssetFiles* assetFiles();
    [[nodiscard]] static engine::AudioEngine* audio();
    [[nodiscard]] static engine::PlatformServices* platform();
    [[nodiscard]] static engine::Scene* runningScene();
    /// The root drawn above every screen, which changes of screen leave in place; none without a
    /// director.
    [[nodiscard]] static engine::Node* overlay();
    /// Replaces the running screen by `scene` at the next frame.
    static void show(std::unique_ptr<engine::Scene> scene);
    /// As show(), through a fade through black lasting `seconds`.
    static void fadeTo(float seconds, std::unique_ptr<engine::Scene> scene);
    /// Ends the engine: no frame follows.
    static void end();
    /// The running engine's accessibility tree, focus and announcements; nullptr without one.
    [[nodiscard]] static engine::Accessibility* accessibility();
    /// Says `text` to a screen reader (in the browser through the page's live region); nothing
    /// without a director.
    static void announce(const std::string& text);
};
