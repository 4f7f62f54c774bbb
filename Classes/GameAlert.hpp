#pragma once

#include "engine/scene/Node.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class LayerColor;
class Sprite;
} // namespace engine

/// A transient message: an opaque red band 128 points high across the middle of the screen,
/// finished with "alert_band.png" (light, shade and trim), with its text, which removes itself
/// after a given time. Use: create(), setText(), then GameAlert::show(std::move(alert), 2.0f).
/// When the view changes while it shows, the band takes the new visible width and the alert the
/// middle of the new visible area.
class GameAlert : public engine::Node {
public:
    /// The band's height in points.
    static constexpr float kBandHeight = 128.0f;
    /// The z-order the alert takes in the running scene.
    static constexpr int kSceneZOrder = 5;

    /// A new alert with its set-up run, or nullptr when the node cannot be set up.
    [[nodiscard]] static std::unique_ptr<GameAlert> create();

    GameAlert();
    ~GameAlert() override;

    /// Content size (visible width, 128), the red band behind it and its finish picture over
    /// the band (left out when the picture is missing). False only when the node cannot be set up.
    bool init() override;

    /// Adds a text in "fonts/sans-regular.ttf" at size 8, centred on the band and wrapped
    /// 8 points in from its ends. Each call adds another text; callers call it once.
    void setText(const std::string& text);

    /// Centres the alert on the visible area, adds it to the running scene at z-order 5 and
    /// removes it `duration` seconds later. Returns the alert, now owned by the scene; without
    /// a running scene nothing is shown, the alert is dropped and nullptr is returned.
    static GameAlert* show(std::unique_ptr<GameAlert> alert, float duration);
    /// As show(), but above every screen (on the director's overlay, at z-order 5), so the alert
    /// stays through changes of screen; nullptr when there is no director.
    static GameAlert* showAboveScreens(std::unique_ptr<GameAlert> alert, float duration);

    /// The scheduled end of the alert: removes it from its parent. `dt` is not used.
    void hide(float dt);

protected:
    void onViewChanged() override;

private:
    /// The band, its finish and the texts across the visible width as it is now.
    void layout();

    engine::LayerColor* m_band = nullptr;
    engine::Sprite* m_finish = nullptr;
    std::vector<engine::Label*> m_texts;
};
