#include "SettingsPopup.hpp"

#include "SettingsKeys.hpp"
#include "Stage.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <string>
#include <utility>

namespace {

constexpr const char* kTitleText = "Settings";
constexpr const char* kRateImage = "level_violet_1.png";
constexpr const char* kSoundImage = "level_blue_1.png";
constexpr const char* kRateTitle = "rate the app!";
// Under the lower button and between the two, in the frame's own units.
constexpr float kButtonGap = 30.0f;
constexpr float kTitleX = 40.0f;
constexpr float kTitleInset = 20.0f;
constexpr float kButtonFontSize = 14.0f;
constexpr int kContentZOrder = 3;

const char* soundTitle(bool enabled) {
    return enabled ? SettingsPopup::kSoundsOnTitle : SettingsPopup::kSoundsOffTitle;
}

} // namespace

std::unique_ptr<SettingsPopup> SettingsPopup::create() {
    auto popup = std::make_unique<SettingsPopup>();
    return popup->init() ? std::move(popup) : nullptr;
}

SettingsPopup::SettingsPopup() = default;

SettingsPopup::~SettingsPopup() = default;

bool SettingsPopup::init() {
    if (!Popup::init()) {
        return false;
    }
    const engine::SettingsStore* store = Stage::settings();
    if (store == nullptr) {
        engine::Log::write("SETTINGS", "no settings store; the popup cannot be built");
        return false;
    }

    addTitle(kTitleText, kTitleX, kTitleInset, kContentZOrder);

    auto rate = engine::Button::create(kRateImage);
    rate->setTitleText(kRateTitle);
    rate->setTitleFontSize(kButtonFontSize);
    rate->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    m_rate = background->addChild(std::move(rate), kContentZOrder, kRateButtonName);

    const bool enabled =
        store->getBoolForKey(std::string(SettingsKeys::kSoundsEnabled), SettingsKeys::kDefaultSoundsEnabled);
    auto sound = engine::Button::create(kSoundImage);
    sound->setTitleText(soundTitle(enabled));
    sound->setTitleFontSize(kButtonFontSize);
    sound->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    m_sound = background->addChild(std::move(sound), kContentZOrder, kSoundButtonName);
    layoutContent();
    return true;
}

void SettingsPopup::layoutContent() {
    const float scale = rowButtonScale(m_rate->getContentSize(), 2, kButtonGap);
    const float rateTop = placeRowButton(*m_rate, scale, kButtonGap);
    placeRowButton(*m_sound, scale, rateTop + kButtonGap);
}

void SettingsPopup::onButtonClicked(engine::Node* sender) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    if (button->getName() == kRateButtonName) {
        engine::PlatformServices* platform = Stage::platform();
        // A page that cannot be opened leaves the popup as it is.
        if (platform == nullptr || !platform->openUrl(kStorePageUrl)) {
            engine::Log::write("SETTINGS", "the store page could not be opened");
        }
    } else if (button->getName() == kSoundButtonName) {
        engine::SettingsStore* store = Stage::settings();
        if (store == nullptr) {
            return;
        }
        const std::string key(SettingsKeys::kSoundsEnabled);
        const bool enabled = !store->getBoolForKey(key, SettingsKeys::kDefaultSoundsEnabled);
        store->setBoolForKey(key, enabled);
        button->setTitleText(soundTitle(enabled));
    }
}
