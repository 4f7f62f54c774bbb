#pragma once

#include "plugins/ModalOverlay.hpp"

#include <functional>
#include <memory>

namespace engine {
class Event;
class Label;
class LayerColor;
class Touch;
} // namespace engine

namespace plugins {

/// The stand-in's "video": a dark card over the whole window with the word "video", the seconds
/// left and a "Skip" box near the top-right corner of the visible area. It swallows every touch
/// and every key while shown; like a real video, it ignores the back key. When the countdown reaches zero, or the skip
/// box is tapped, it calls its end handler once (true for watched, false for skipped); the handler takes the card away.
class RewardedVideoCard final : public ModalOverlay {
public:
    using EndHandler = std::function<void(bool watched)>;

    /// A card that counts down `seconds` once it runs; nullptr when the layer cannot be set up.
    [[nodiscard]] static std::unique_ptr<RewardedVideoCard> create(int seconds, EndHandler onEnd);

    RewardedVideoCard(int seconds, EndHandler onEnd);

    bool init() override;

    /// A release on the skip box skips the video.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    /// Whole seconds left.
    [[nodiscard]] int getSecondsLeft() const;
    /// The skip box, in the card's space.
    [[nodiscard]] engine::LayerColor* getSkipBox() const;
    /// Calls the end handler (the first call only).
    void end(bool watched);

protected:
    /// Keeps the texts in the middle and the skip box in the corner of the new visible area.
    void onViewChanged() override;

private:
    void tick(float dt);
    void layout();

    int m_secondsLeft;
    EndHandler m_onEnd;
    bool m_ended = false;
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_countdownLabel = nullptr;
    engine::LayerColor* m_skipBox = nullptr;
};

} // namespace plugins
