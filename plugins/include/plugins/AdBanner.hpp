#pragma once

#include "engine/ui/LayerColor.hpp"

#include <memory>

namespace engine {
class Event;
class Label;
class Touch;
} // namespace engine

namespace plugins {

/// The stand-in's banner: a strip across the bottom of the visible area, kHeight points high
/// (the game keeps that much free there), with a one-line house ad. It swallows the touches
/// that land on it and does nothing with them. A change of the view moves it to the bottom of
/// the new visible area, across its width.
class AdBanner final : public engine::LayerColor {
public:
    static constexpr float kHeight = 28.0f;

    /// A strip along the bottom of the live director's visible area; nullptr when the layer
    /// cannot be set up.
    [[nodiscard]] static std::unique_ptr<AdBanner> create();

    AdBanner();

    bool init() override;
    /// Claims touches that land on the strip.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    void onViewChanged() override;

private:
    /// The strip along the bottom of the visible area as it is now.
    void layout();

    engine::Label* m_text = nullptr;
};

} // namespace plugins
