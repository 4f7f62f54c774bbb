#include "SettingsPopup.hpp"

#include "SettingsKeys.hpp"
#include "Stage.hpp"
#include "WordMeanings.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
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
// Where the gold title strip and the shade under it end, as a share of the picture's height
// from its top (the picture's card begins 41 of its 956 pixels down, the strip 132 below that,
// its shade 29 more), and the share of the panel's width the source line may take.
constexpr float kBodyTopShare = 0.21f;
constexpr float kCreditWidthShare = 0.8f;
constexpr float kCreditFontStep = 0.5f;
constexpr engine::Color4B kCreditColor{70, 62, 78, 255};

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

    auto credit =
        engine::Label::createWithSystemFont(std::string(WordMeanings::kSourceCredit), "system", kCreditFontSize);
    credit->setAlignment(engine::TextAlignment::Center);
    credit->setTextColor(kCreditColor);
    m_credit = background->addChild(std::move(credit), kContentZOrder, kSourceCreditName);
    layoutContent();
    return true;
}

void SettingsPopup::layoutContent() {
    const float scale = rowButtonScale(m_rate->getContentSize(), 2, kButtonGap);
    const float rateTop = placeRowButton(*m_rate, scale, kButtonGap);
    const float soundTop = placeRowButton(*m_sound, scale, rateTop + kButtonGap);
    placeSourceCredit(soundTop);
}

void SettingsPopup::placeSourceCredit(float bottom) {
    const float scaleX = background->getScaleX();
    const float scaleY = background->getScaleY();
    if (scaleX <= 0.0f || scaleY <= 0.0f) {
        return;
    }
    const engine::Size frame = background->getContentSize();
    const float top = frame.height * (1.0f - kBodyTopShare);
    // Sizes and room on screen: the label undoes the background's uneven scale.
    const float width = background->getBoundingBox().size.width * kCreditWidthShare;
    const float room = (top - bottom) * scaleY;
    m_credit->setScale(1.0f / scaleX, 1.0f / scaleY);
    for (float size = kCreditFontSize; size >= kLeastCreditFontSize; size -= kCreditFontStep) {
        m_credit->setSystemFontSize(size);
        m_credit->setWidth(0.0f);
        if (m_credit->getContentSize().width > width) {
            m_credit->setWidth(width);
        }
        if (m_credit->getContentSize().height <= room) {
            break;
        }
    }
    // In the middle of the free band under the strip.
    m_credit->setPosition(frame.width / 2.0f, (top + bottom) / 2.0f);
}

void SettingsPopup::onButtonClicked(engine::Node* sender) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    if (button->getName() == kRateButtonName) {
        engine::PlatformServices* platform = Stage::platform();
        // A page that cannot be opened leaves the popup as it is.
        if (platform == nullptr || !platform->openUrl(platform->rateAddress(kStorePageUrl))) {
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
