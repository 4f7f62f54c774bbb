#pragma once

#include "Popup.hpp"

#include <memory>

namespace engine {
class Button;
class Label;
class Node;
} // namespace engine

/// The settings popup, opened from the title screen: the title "Settings", "rate the app!"
/// (opens the game's store page through the platform) and a sound toggle whose title shows the
/// stored switch ("sounds on" / "sounds off"). The switch takes effect at the next effect. A
/// small line under the title strip names the source of the word meanings (WordNet), whose
/// licence asks for it.
class SettingsPopup : public Popup {
public:
    static constexpr const char* kRateButtonName = "btn_rateme";
    static constexpr const char* kSoundButtonName = "btn_sound";
    static constexpr const char* kSoundsOnTitle = "sounds on";
    static constexpr const char* kSoundsOffTitle = "sounds off";
    /// The name of the line naming the meanings' source, a label on the background.
    static constexpr const char* kSourceCreditName = "source_credit";
    /// Its font size on screen; set smaller, in half points down to the least, where the room
    /// under the strip is short.
    static constexpr float kCreditFontSize = 7.0f;
    static constexpr float kLeastCreditFontSize = 5.0f;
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
    /// The two buttons stacked in the lower part of the panel, rate below sound, and the source
    /// line over them.
    void layoutContent() override;

private:
    /// The source line, centred across the panel between the title strip and `bottom` (the
    /// upper button's top), in background units, set smaller where that room is short.
    void placeSourceCredit(float bottom);

    engine::Button* m_rate = nullptr;
    engine::Button* m_sound = nullptr;
    engine::Label* m_credit = nullptr;
};
