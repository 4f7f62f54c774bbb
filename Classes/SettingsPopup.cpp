#include "SettingsPopup.hpp"

#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "Stage.hpp"
#include "Theme.hpp"
#include "WordMeanings.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr const char* kRateImage = "level_violet_1.png";
constexpr const char* kSoundImage = "level_blue_1.png";
constexpr const char* kOptionsImage = "level_green_2.png";
constexpr const char* kOptionImage = "level_blue_1.png";
constexpr const char* kBackImage = "level_violet_1.png";
constexpr const char* kRateTitle = "rate the app!";
constexpr const char* kSoundAccessName = "Sounds";
// Under the lower button and between the two, in the frame's own units.
constexpr float kButtonGap = 30.0f;
// The first page's rows: rate, sound, options.
constexpr int kSoundAndRateRows = 2;
constexpr int kSettingsRows = 3;
// The least the first page's gaps close up to before its buttons get smaller.
constexpr float kSmallestButtonGap = 12.0f;
// Between the options page's buttons: seven of them share the panel. The lowest row keeps clear
// of the frame by a little more.
constexpr float kOptionGap = 5.0f;
constexpr float kOptionBottom = 24.0f;
constexpr float kTitleX = 40.0f;
constexpr float kTitleInset = 20.0f;
constexpr float kButtonFontSize = 14.0f;
constexpr int kContentZOrder = 3;
// Where the gold title strip and the shade under it end, as a share of the picture's height
// from its top (the picture's card begins 41 of its 956 pixels down, the strip 132 below that,
// its shade 29 more), and the share of the panel's width the source line may take.
constexpr float kBodyTopShare = 0.21f;
constexpr float kCreditWidthShare = 0.8f;

const char* soundTitle(bool enabled) {
    return enabled ? SettingsPopup::kSoundsOnTitle : SettingsPopup::kSoundsOffTitle;
}

std::unique_ptr<engine::Button> rowButton(const char* image, const std::string& title) {
    auto button = engine::Button::create(image);
    button->setTitleText(title);
    Popup::styleRowButton(*button, kButtonFontSize);
    ScreenAccess::button(*button);
    return button;
}

// The toggles in rows of `columns` from the top, then "back" alone in the lowest row.
struct OptionsGrid {
    int columns;
    int toggleRows;
};

OptionsGrid optionsGrid(int columns) {
    const int count = static_cast<int>(PlayOptions::kCount);
    return {columns, (count + columns - 1) / columns};
}

} // namespace

std::unique_ptr<SettingsPopup> SettingsPopup::create() {
    auto popup = std::make_unique<SettingsPopup>();
    return popup->init() ? std::move(popup) : nullptr;
}

std::string SettingsPopup::optionButtonName(PlayOptions::Option option) {
    return "btn_" + std::string(PlayOptions::key(option));
}

std::string SettingsPopup::optionTitle(PlayOptions::Option option, bool on) {
    return std::string(PlayOptions::label(option)) + (on ? ": on" : ": off");
}

SettingsPopup::SettingsPopup() = default;

SettingsPopup::~SettingsPopup() = default;

bool SettingsPopup::init() {
    if (!Popup::init()) {
        return false;
    }
    if (Stage::settings() == nullptr) {
        engine::Log::write("SETTINGS", "no settings store; the popup cannot be built");
        return false;
    }
    addTitle(kSettingsPageTitle, kTitleX, kTitleInset, kContentZOrder);
    buildSettingsPage();
    buildOptionsPage();
    layoutContent();
    showOptions(false);
    return true;
}

void SettingsPopup::buildSettingsPage() {
    auto rate = rowButton(kRateImage, kRateTitle);
    rate->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    background->addChild(std::move(rate), kContentZOrder, kRateButtonName);

    const bool enabled = Stage::settings()->getBoolForKey(std::string(SettingsKeys::kSoundsEnabled),
                                                          SettingsKeys::kDefaultSoundsEnabled);
    auto sound = rowButton(kSoundImage, soundTitle(enabled));
    ScreenAccess::toggle(*sound, kSoundAccessName, enabled);
    sound->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    background->addChild(std::move(sound), kContentZOrder, kSoundButtonName);

    auto options = rowButton(kOptionsImage, kOptionsTitle);
    options->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    background->addChild(std::move(options), kContentZOrder, kOptionsButtonName);
}

float SettingsPopup::fitSourceCredit() {
    const float scaleX = background->getScaleX();
    const float scaleY = background->getScaleY();
    if (m_sourceCredit == nullptr || scaleX <= 0.0f || scaleY <= 0.0f) {
        return 0.0f;
    }
    // Sizes on screen: the label undoes the background's uneven scale.
    const Theme theme = Theme::current();
    m_sourceCredit->setScale(1.0f / scaleX, 1.0f / scaleY);
    m_sourceCredit->setTextColor(theme.panelTextColour());
    m_sourceCredit->setSystemFontSize(kCreditFontSize * theme.textScale());
    m_sourceCredit->setWidth(0.0f);
    const float width = background->getBoundingBox().size.width * kCreditWidthShare;
    if (m_sourceCredit->getContentSize().width > width) {
        m_sourceCredit->setWidth(width);
    }
    return m_sourceCredit->getContentSize().height / scaleY;
}

void SettingsPopup::buildOptionsPage() {
    auto page = engine::Node::create();
    m_optionsPage = background->addChild(std::move(page), kContentZOrder);

    const PlayOptions options = PlayOptions::current();
    for (std::size_t i = 0; i < PlayOptions::kCount; ++i) {
        const PlayOptions::Option option = PlayOptions::kAll[i];
        auto toggle = rowButton(kOptionImage, optionTitle(option, options.isOn(option)));
        toggle->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
        ScreenAccess::toggle(*toggle, std::string(PlayOptions::label(option)), options.isOn(option));
        m_optionButtons[i] = m_optionsPage->addChild(std::move(toggle), 0, optionButtonName(option));
    }
    auto back = rowButton(kBackImage, kBackTitle);
    back->addClickEventListener([this](engine::Node* sender) { onButtonClicked(sender); });
    ScreenAccess::button(*back, "Back to the settings");
    m_backButton = m_optionsPage->addChild(std::move(back), 0, kBackButtonName);

    const std::string creditText(WordMeanings::kSourceCredit);
    auto credit = engine::Label::createWithSystemFont(creditText, "system", kCreditFontSize);
    credit->setAlignment(engine::TextAlignment::Center);
    ScreenAccess::text(*credit, creditText);
    m_sourceCredit = m_optionsPage->addChild(std::move(credit), 0, kSourceCreditName);
}

void SettingsPopup::layoutContent() {
    auto* rate = background->getChildByName<engine::Button>(kRateButtonName);
    auto* sound = background->getChildByName<engine::Button>(kSoundButtonName);
    auto* options = background->getChildByName<engine::Button>(kOptionsButtonName);
    if (rate == nullptr || sound == nullptr || options == nullptr || m_backButton == nullptr) {
        return;
    }
    // Rate and sound keep the size they have as the page's only two rows; options joins them
    // above, the gaps closing up where the panel is short (a landscape screen's).
    const float stripBottom = background->getContentSize().height * (1.0f - kBodyTopShare);
    const engine::Size picture = rate->getContentSize();
    const float scale = std::min(rowButtonScale(picture, kSoundAndRateRows, kButtonGap),
                                 rowButtonScale(picture, kSettingsRows, kSmallestButtonGap));
    const float gap = rowGap(picture, scale, kSettingsRows, kButtonGap);
    const float rateTop = placeRowButton(*rate, scale, gap);
    const float soundTop = placeRowButton(*sound, scale, rateTop + gap);
    placeRowButton(*options, scale, soundTop + gap);
    layoutOptionsPage(stripBottom);
}

void SettingsPopup::layoutOptionsPage(float stripBottom) {
    // The source line keeps its height free under the strip; the options stack below it. One
    // column on a tall panel, two on a wide one: whichever shows the options larger.
    const float top = stripBottom - fitSourceCredit();
    const engine::Size bar = m_backButton->getContentSize();
    OptionsGrid grid = optionsGrid(1);
    float barScale = gridButtonScale(bar, grid.toggleRows + 1, grid.columns, kOptionGap, kOptionBottom, top);
    const OptionsGrid twoColumns = optionsGrid(2);
    const float twoColumnScale =
        gridButtonScale(bar, twoColumns.toggleRows + 1, twoColumns.columns, kOptionGap, kOptionBottom, top);
    if (twoColumnScale > barScale) {
        grid = twoColumns;
        barScale = twoColumnScale;
    }
    for (std::size_t i = 0; i < PlayOptions::kCount; ++i) {
        const int place = static_cast<int>(i);
        // Read across, from the top row down; the lowest row is back's.
        const int row = grid.toggleRows - place / grid.columns;
        placeGridButton(*m_optionButtons[i], barScale, row, place % grid.columns, grid.columns, kOptionGap,
                        kOptionBottom);
    }
    placeGridButton(*m_backButton, barScale, 0, 0, 1, kOptionGap, kOptionBottom);
    if (m_sourceCredit != nullptr) {
        // In the middle of the free band between the strip and the upper row.
        const float rowsTop = m_optionButtons.front()->getBoundingBox().getMaxY();
        m_sourceCredit->setPosition(background->getContentSize().width / 2.0f, (stripBottom + rowsTop) / 2.0f);
    }
}

void SettingsPopup::showOptions(bool show) {
    for (const char* name : {kRateButtonName, kSoundButtonName, kOptionsButtonName}) {
        if (engine::Node* button = background->getChildByName(name)) {
            button->setVisible(!show);
        }
    }
    m_optionsPage->setVisible(show);
    setTitle(show ? kOptionsPageTitle : kSettingsPageTitle);
}

void SettingsPopup::restyle() {
    styleFrame();
    // The source line's colour and size, and the rows under it, follow the theme.
    layoutContent();
    for (const char* name : {kRateButtonName, kSoundButtonName, kOptionsButtonName}) {
        if (auto* button = background->getChildByName<engine::Button>(name)) {
            styleRowButton(*button, kButtonFontSize);
        }
    }
    for (const auto& child : m_optionsPage->getChildren()) {
        if (auto* button = dynamic_cast<engine::Button*>(child.get())) {
            styleRowButton(*button, kButtonFontSize);
        }
    }
}

bool SettingsPopup::isShowingOptions() const {
    return m_optionsPage != nullptr && m_optionsPage->isVisible();
}

engine::Button* SettingsPopup::getOptionButton(PlayOptions::Option option) const {
    return m_optionButtons[static_cast<std::size_t>(option)];
}

engine::Node* SettingsPopup::getOptionsPage() const {
    return m_optionsPage;
}

void SettingsPopup::onButtonClicked(engine::Node* sender) {
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (button == nullptr) {
        return;
    }
    const std::string& name = button->getName();
    if (name == kRateButtonName) {
        engine::PlatformServices* platform = Stage::platform();
        // A page that cannot be opened leaves the popup as it is.
        if (platform == nullptr || !platform->openUrl(platform->rateAddress(kStorePageUrl))) {
            engine::Log::write("SETTINGS", "the store page could not be opened");
        }
    } else if (name == kSoundButtonName) {
        engine::SettingsStore* store = Stage::settings();
        if (store == nullptr) {
            return;
        }
        const std::string key(SettingsKeys::kSoundsEnabled);
        const bool enabled = !store->getBoolForKey(key, SettingsKeys::kDefaultSoundsEnabled);
        store->setBoolForKey(key, enabled);
        button->setTitleText(soundTitle(enabled));
        ScreenAccess::toggle(*button, kSoundAccessName, enabled);
    } else if (name == kOptionsButtonName) {
        showOptions(true);
        Stage::announce(kOptionsPageTitle);
    } else if (name == kBackButtonName) {
        showOptions(false);
        Stage::announce(kSettingsPageTitle);
    } else {
        for (const PlayOptions::Option option : PlayOptions::kAll) {
            if (name == optionButtonName(option)) {
                toggleOption(option);
            }
        }
    }
}

void SettingsPopup::toggleOption(PlayOptions::Option option) {
    engine::SettingsStore* store = Stage::settings();
    if (store == nullptr) {
        return;
    }
    const bool on = !PlayOptions::current().isOn(option);
    PlayOptions::store(*store, option, on);
    getOptionButton(option)->setTitleText(optionTitle(option, on));
    ScreenAccess::toggle(*getOptionButton(option), std::string(PlayOptions::label(option)), on);
    restyle();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->dispatchCustomEvent(PlayOptions::kChangedEvent);
    }
}
