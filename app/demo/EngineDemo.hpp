#pragma once

#include "engine/platform/Application.hpp"
#include "engine/ui/Layer.hpp"

#include <memory>

namespace engine {
class Scene;
}

namespace app {

/// A screen built from engine nodes only, for the driver's own tests and screenshots: turned
/// and tinted sprites, wrapped text, polygons and lines, a button that counts its taps
/// ("demo_button"), one that fades to a fresh demo screen ("fade_button"), a list of buttons
/// ("demo_list") and a text widget. Reached with the hidden `--start engine-demo`.
class EngineDemoLayer final : public engine::Layer {
public:
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    [[nodiscard]] static std::unique_ptr<EngineDemoLayer> create();

    bool init() override;

private:
    void addSprites(engine::Vec2 origin, engine::Size visible);
    void addTexts(engine::Vec2 origin, engine::Size visible);
    void addPolygons(engine::Vec2 origin, engine::Size visible);
    void addButtons(engine::Vec2 origin, engine::Size visible);
    void addList(engine::Vec2 origin, engine::Size visible);

    int m_taps = 0;
};

/// The application object of the demo: the game's view set-up, then the demo screen.
class EngineDemoApplication final : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace app
