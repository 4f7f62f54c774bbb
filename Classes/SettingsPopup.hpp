#pragma once

#include "Popup.hpp"

#include <memory>

namespace engine {
class Button;
class Node;
} // namespace engine

/// The settings popup, opened from the title screen: the title "Settings", "rate the app!"
/// (opens the game's store page through the platform) and a sound toggle whose title shows the
/// stored switch ("sounds on" / "sounds off"). The switch takes effect at the next effect.
class SettingsPopup : public Popup {
public:
    static constexpr const char* kRateButtonName = "btn_rateme";
    static constexpr const char* kSoundButtonName = "btn_sound";
    static constexpr const char* kSoundsOnTitle = "sounds on";
    static constexpr const char* kSoundsOffTitle = "sounds off";
    /// The game's page in the store: the one address the popup opens, only through the
    /// platform's open-URL operation.
    static constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/details?id=com.vekatolmik.game";

    /// A new popup with its set-up run, or nullptr when the frame (or the director's settings
    /// store) is missing.
    [[nodiscard]] static std::unique_ptr<SettingsPopup> create();

    SettingsPopup();
    ~SettingsPopup() override;

    /// The frame, the title and the two buttons, the sound title read from the store.
    bool init() override;
    /// "btn_rateme" opens the store page; "btn_sound" flips and stores the switch and retitles
    /// itself. Anything that is not a button, or another name, is ignored.
    void onButtonClicked(engine::Node* sender) override;

protected:
    /// The two buttons stacked in the lower part of the panel, rate below sound.
    void layoutContent() override;

private:
    engine::Button* m_rate = nullptr;
    engine::Button* m_sound = nullptr;
};
