#pragma once

#include "PlayOptions.hpp"
#include "Popup.hpp"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
class Node;
} // namespace engine

/// The settings popup, opened from the title screen. Its first page has the title "Settings",
/// "rate the app!" (opens the game's store page through the platform), a sound toggle whose title
/// shows the stored switch ("sounds on" / "sounds off"; the switch takes effect at the next
/// effect) and "options", which turns to the second page. The options page (title "Options")
/// has a small line under the title strip naming the source of the word meanings (WordNet),
/// whose licence asks for it, one toggle per PlayOptions option, titled with its name and state
/// ("Large text: on"), and "back", which turns back. A toggle stores its option at once and sends
/// PlayOptions' "options-changed" event, so the screen beneath can follow.
class SettingsPopup : public Popup {
public:
    static constexpr const char* kRateButtonName = "btn_rateme";
    static constexpr const char* kSoundButtonName = "btn_sound";
    static constexpr const char* kOptionsButtonName = "btn_options";
    static constexpr const char* kBackButtonName = "btn_back";
    static constexpr const char* kSoundsOnTitle = "sounds on";
    static constexpr const char* kSoundsOffTitle = "sounds off";
    static constexpr const char* kOptionsTitle = "options";
    static constexpr const char* kBackTitle = "back";
    static constexpr const char* kSettingsPageTitle = "Settings";
    static constexpr const char* kOptionsPageTitle = "Options";
    /// The name of the line naming the meanings' source, a label on the options page.
    static constexpr const char* kSourceCreditName = "source_credit";
    /// Its font size on screen (times the theme's text scale): never set smaller to fit, the
    /// options page's buttons get smaller under the strip to make room for it.
    static constexpr float kCreditFontSize = 7.0f;
    /// The game's page in the store: the one address the popup opens, only through the
    /// platform's open-URL operation.
    static constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/details?id=com.vekatolmik.game";

    /// A new popup with its set-up run, or nullptr when the frame (or the director's settings
    /// store) is missing.
    [[nodiscard]] static std::unique_ptr<SettingsPopup> create();
    /// The name of the options page's toggle for `option`: "btn_" and the option's key.
    [[nodiscard]] static std::string optionButtonName(PlayOptions::Option option);
    /// A toggle's title: the option's name, ": ", and "on" or "off".
    [[nodiscard]] static std::string optionTitle(PlayOptions::Option option, bool on);

    SettingsPopup();
    ~SettingsPopup() override;

    /// The frame, the title, both pages (the first one shown), titles read from the store.
    bool init() override;
    /// "btn_rateme" opens the store page; "btn_sound" flips and stores the switch and retitles
    /// itself; "btn_options" and "btn_back" turn the page; an option's toggle flips and stores it.
    /// Anything that is not a button, or another name, is ignored.
    void onButtonClicked(engine::Node* sender) override;

    /// Whether the options page is shown.
    [[nodiscard]] bool isShowingOptions() const;
    /// The options page's toggle for `option` (a child of the options page, not of the background).
    [[nodiscard]] engine::Button* getOptionButton(PlayOptions::Option option) const;
    /// The node holding the options page's buttons, a child of the background.
    [[nodiscard]] engine::Node* getOptionsPage() const;

protected:
    /// Both pages' buttons in the frame as it is laid out now (after a turn too).
    void layoutContent() override;

private:
    void buildSettingsPage();
    void buildOptionsPage();
    /// The source line at its size, wrapped to the panel; its height in background units.
    float fitSourceCredit();
    /// The source line and the options under it, below the strip's lower edge `stripBottom`.
    void layoutOptionsPage(float stripBottom);
    void showOptions(bool show);
    void toggleOption(PlayOptions::Option option);
    /// The frame and every button in the theme again (an option of the look changed).
    void restyle();

    engine::Node* m_optionsPage = nullptr;
    std::array<engine::Button*, PlayOptions::kCount> m_optionButtons{};
    engine::Button* m_backButton = nullptr;
    engine::Label* m_sourceCredit = nullptr;
};
