#include "SplashScene.hpp"

#include "AdManager.hpp"
#include "DailyCalendarScreen.hpp"
#include "HomeSceneNew.hpp"
#include "PlayOptions.hpp"
#include "Popup.hpp"
#include "ProductManager.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "SettingsPopup.hpp"
#include "ShoppingPopup.hpp"
#include "SoundManager.hpp"
#include "Stage.hpp"
#include "StatsScreen.hpp"
#include "Theme.hpp"
#include "Wallet.hpp"
#include "WordTile.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr engine::Color4B kBackground{255, 255, 255, 240};
constexpr const char* kBandImage = "background_inkscape_metallic.png";
constexpr const char* kPlayImage = "play_button_new_1.png";
constexpr const char* kSettingsImage = "settings_button_new.png";
constexpr const char* kShoppingImage = "shopping_button_new.png";
// The small buttons sit this far either side of the middle.
constexpr float kSmallButtonOffset = 50.0f;
// The play button is half the visible width, but no wider than on a 9:16 phone for the same
// height: on wider screens (tablets, landscape windows) it would otherwise run into the small
// buttons and under the banner.
constexpr double kPlayWidthShare = 0.5;
constexpr double kPlayMaxWidthPerHeight = 90.0 / 320.0;
constexpr double kSmallButtonShare = 0.8;
// The daily and statistics pills: each at most this share of the visible width and of the play
// button's width, this far apart.
constexpr const char* kDailyImage = "level_green_2.png";
constexpr const char* kStatsImage = "level_violet_1.png";
constexpr float kSidePillShare = 0.42f;
constexpr float kPillPlayShare = 0.9f;
constexpr float kPillGap = 6.0f;
constexpr float kPillFontSize = 9.0f;

// The title's letter tiles.
constexpr engine::Size kTileSize{20.0f, 20.0f};
constexpr float kLetterFontSize = 10.0f;
constexpr float kTileGap = 2.0f;
constexpr float kTilePadding = 5.0f;
constexpr float kTileStep = kTileSize.width + kTileGap;
constexpr float kSecondRowDelay = 0.3f;
constexpr float kSlideSeconds = 0.8f;
constexpr float kSlideTurnSeconds = 1.0f;
// A rotate-to 360 from upright turns nothing: the tiles slide in without a turn.
constexpr float kSlideAngle = 360.0f;

struct FirstRowTile {
    const char* letter;
    const char* image;
    float angle;
};

constexpr std::array<FirstRowTile, 4> kFirstRow = {{
    {"v", "word_tile_1.png", 90.0f},
    {"e", "word_tile_2.png", 180.0f},
    {"k", "word_tile_3.png", 270.0f},
    {"a", "word_tile_4.png", 90.0f},
}};

struct SecondRowTile {
    const char* step;
    const char* letter;
    const char* image;
};

// Even places start on the left edge, odd ones on the right.
constexpr std::array<SecondRowTile, 6> kSecondRow = {{
    {"layer2TileAnimT", "t", "word_tile_4.png"},
    {"layer2TileAnimO", "o", "word_tile_2.png"},
    {"layer2TileAnimL", "l", "word_tile_5.png"},
    {"layer2TileAnimM", "m", "word_tile_3.png"},
    {"layer2TileAnimI", "i", "word_tile_1.png"},
    {"layer2TileAnimK", "k", "word_tile_4.png"},
}};

// A share of a length, taken in double: the title screen places its parts in double.
float shareOf(float length, double share) {
    return static_cast<float>(static_cast<double>(length) * share);
}

// The visible area, with the band's centre and size the title rows are placed from.
struct TitleFrame {
    engine::Size visible;
    engine::Vec2 origin;
    engine::Vec2 bandPosition;
    engine::Size bandSize;
};

TitleFrame titleFrame() {
    const Stage::Area visible = Stage::visibleArea();
    TitleFrame frame;
    frame.visible = visible.size;
    frame.origin = visible.origin;
    frame.bandPosition = {frame.origin.x + frame.visible.width / 2.0f,
                          frame.origin.y + shareOf(frame.visible.height, 0.8)};
    frame.bandSize = {frame.visible.width, shareOf(frame.visible.height, 0.4)};
    return frame;
}

} // namespace

std::unique_ptr<engine::Scene> SplashScene::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<SplashScene> SplashScene::create() {
    auto layer = std::make_unique<SplashScene>();
    return layer->init() ? std::move(layer) : nullptr;
}

SplashScene::SplashScene() = default;

SplashScene::~SplashScene() = default;

bool SplashScene::init() {
    if (!initWithColor(kBackground)) {
        return false;
    }
    ScreenAccess::screen(*this, kAccessName);
    if (Stage::settings() == nullptr) {
        engine::Log::write("TITLE", "no settings store; the screen cannot be built");
        return false;
    }
    // The services are made here on the first build and reused afterwards.
    static_cast<void>(SoundManager::getInstance());
    setKeyboardEnabled(true);
    static_cast<void>(ProductManager::getInstance());

    m_band = addChild(engine::Sprite::create(kBandImage));

    auto play = engine::Button::create(kPlayImage);
    play->addTouchEventListener(
        [this](engine::Node* /*sender*/, engine::Widget::TouchEventType type) { onPlayTouched(type); });
    ScreenAccess::button(*play, "Play");
    m_play = addChild(std::move(play));

    auto settingsButton = engine::Button::create(kSettingsImage);
    settingsButton->addClickEventListener([this](engine::Node* sender) { buttonClickEvent(sender); });
    settingsButton->setName(kSettingsButtonName);
    ScreenAccess::button(*settingsButton, "Settings");
    m_settingsButton = addChild(std::move(settingsButton));

    auto shopButton = engine::Button::create(kShoppingImage);
    shopButton->addClickEventListener([this](engine::Node* sender) { buttonClickEvent(sender); });
    shopButton->setName(kShoppingButtonName);
    ScreenAccess::button(*shopButton, "Shop");
    m_shopButton = addChild(std::move(shopButton));
    layout();

    addDailyAndStatsButtons();

    initTiles();
    applyTheme();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        // The options page over the title can change the theme; the title follows at once.
        dispatcher->addEventListenerWithSceneGraphPriority(
            engine::EventListenerCustom::create(PlayOptions::kChangedEvent,
                                                [this](engine::EventCustom* /*event*/) { applyTheme(); }),
            this);
    }

    static_cast<void>(Wallet::getInstance()->grantStartingCoins());
    SoundManager::getInstance()->PlayLaunchEffect();
    // Made here, the ad service starts loading its ads.
    static_cast<void>(AdManager::getInstance());
    return true;
}

void SplashScene::layout() {
    const TitleFrame frame = titleFrame();
    const float w = frame.visible.width;
    const float h = frame.visible.height;
    const engine::Vec2 o = frame.origin;

    const engine::Size bandContent = m_band->getContentSize();
    m_band->setScale(w / bandContent.width, frame.bandSize.height / bandContent.height);
    m_band->setPosition(frame.bandPosition);

    const float playContentWidth = m_play->getContentSize().width;
    const double playWidth =
        std::min(static_cast<double>(w) * kPlayWidthShare, static_cast<double>(h) * kPlayMaxWidthPerHeight);
    m_play->setScale(static_cast<float>(playWidth) / playContentWidth);
    m_play->setPosition(o.x + w / 2.0f, o.y + shareOf(h, 0.3));

    // Both small buttons take 0.8 of the play button's scale, whatever their own pictures.
    const float smallScale = static_cast<float>(playWidth * kSmallButtonShare) / playContentWidth;
    const float smallY = o.y + shareOf(h, 0.2);
    m_settingsButton->setScale(smallScale);
    m_settingsButton->setPosition(o.x + w / 2.0f - kSmallButtonOffset, smallY);
    m_shopButton->setScale(smallScale);
    m_shopButton->setPosition(o.x + w / 2.0f + kSmallButtonOffset, smallY);

    // Moving a tile shifts the rest of its slide or drop with it.
    const Stage::Area area = Stage::visibleArea();
    for (const TitleTile& entry : m_tiles) {
        const engine::Vec2 shift =
            restingPlace(area, entry.row, entry.k) - restingPlace(m_laidOutFor, entry.row, entry.k);
        entry.tile->setPosition(entry.tile->getPosition() + shift);
    }
    m_laidOutFor = area;
    // Placed from the play button; not there yet while the set-up makes them.
    placeDailyAndStatsButtons();
}

engine::Vec2 SplashScene::restingPlace(const Stage::Area& area, int row, int k) {
    const float bandY = area.origin.y + shareOf(area.size.height, 0.8);
    if (row == 0) {
        const float firstX = area.origin.x + (area.size.width - 3.0f * kTileStep) / 2.0f;
        const float builtY = bandY + kTileSize.height + kTileSize.height / 2.0f + kTilePadding;
        return {firstX + static_cast<float>(k) * kTileStep, builtY - shareOf(area.size.height, 0.1)};
    }
    const float bandTop = bandY + shareOf(area.size.height, 0.4) / 2.0f;
    const float secondRowY = bandTop - kTileSize.height - shareOf(area.size.height, 0.2) - kTilePadding;
    const float firstX = area.origin.x + (area.size.width - 5.0f * kTileStep) / 2.0f;
    return {firstX + static_cast<float>(k) * kTileStep, secondRowY};
}

void SplashScene::onViewChanged() {
    LayerColor::onViewChanged();
    layout();
}

void SplashScene::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    AdManager::getInstance()->showInGameAd(false);
    Stage::end();
    if (engine::PlatformServices* platform = Stage::platform()) {
        platform->exitProcess(0);
    }
}

void SplashScene::buttonClickEvent(engine::Node* sender) {
    if (dynamic_cast<engine::Button*>(sender) == nullptr) {
        return;
    }
    SoundManager::getInstance()->playClickEffect();
    std::unique_ptr<Popup> popup;
    if (sender->getName() == kSettingsButtonName) {
        popup = SettingsPopup::create();
    } else if (sender->getName() == kShoppingButtonName) {
        popup = ShoppingPopup::create();
    }
    if (!popup) {
        return;
    }
    const TitleFrame frame = titleFrame();
    popup->setAnchorPoint({0.5f, 0.5f});
    popup->setPosition(frame.origin.x + frame.visible.width / 2.0f, frame.origin.y + frame.visible.height / 2.0f);
    addChild(std::move(popup), Popup::kZOrder);
}

void SplashScene::applyTheme() {
    const Theme theme = Theme::current();
    setFillColor(theme.screenColour());
    m_band->setColor(theme.pictureTint());
    // The letter tiles darkened where their white must stand out (high contrast, dark).
    for (const TitleTile& entry : m_tiles) {
        entry.tile->setColor(theme.barTint());
    }
    placeDailyAndStatsButtons();
}

void SplashScene::initTiles() {
    const TitleFrame frame = titleFrame();
    const float firstRowY = frame.bandPosition.y + kTileSize.height + kTileSize.height / 2.0f + kTilePadding;
    // Drops by 0.1H + 10, then rises by 10: ends 0.1H below where it was built.
    const float drop = shareOf(frame.visible.height, 0.1) + kTileSize.width / 2.0f;
    const float rise = kTileSize.width / 2.0f;
    // With reduced motion every tile is shown at once where it would have landed.
    const bool still = PlayOptions::current().reducedMotion();
    float x = frame.origin.x + (frame.visible.width - 3.0f * kTileStep) / 2.0f;
    for (const FirstRowTile& entry : kFirstRow) {
        auto tile = WordTile::create(entry.image, entry.letter, kTileSize, kLetterFontSize);
        if (tile) {
            tile->setColor(Theme::current().barTint());
            tile->setPosition(x, still ? firstRowY - drop + rise : firstRowY);
            WordTile* placed = addChild(std::move(tile));
            m_tiles.push_back({placed, 0, static_cast<int>(&entry - kFirstRow.data())});
            if (!still) {
                placed->animateInTwoDir(WordTile::Direction::DOWN, WordTile::Direction::UP, drop, rise, 1.0f, 1.0f,
                                        1.0f, 1.0f, entry.angle, 0.0f, false);
            }
        }
        x += kTileStep;
    }
    if (still) {
        for (int k = 0; k < static_cast<int>(kSecondRow.size()); ++k) {
            slideInSecondRowTile(k);
        }
        return;
    }

    scheduleOnce([this](float dt) { layer2TileAnimT(dt); }, kSecondRowDelay, kSecondRow[0].step);
    scheduleOnce([this](float dt) { layer2TileAnimO(dt); }, kSecondRowDelay, kSecondRow[1].step);
    scheduleOnce([this](float dt) { layer2TileAnimL(dt); }, kSecondRowDelay, kSecondRow[2].step);
    scheduleOnce([this](float dt) { layer2TileAnimM(dt); }, kSecondRowDelay, kSecondRow[3].step);
    scheduleOnce([this](float dt) { layer2TileAnimI(dt); }, kSecondRowDelay, kSecondRow[4].step);
    scheduleOnce([this](float dt) { layer2TileAnimK(dt); }, kSecondRowDelay, kSecondRow[5].step);
}

void SplashScene::layer2TileAnimT(float /*dt*/) {
    slideInSecondRowTile(0);
}

void SplashScene::layer2TileAnimO(float /*dt*/) {
    slideInSecondRowTile(1);
}

void SplashScene::layer2TileAnimL(float /*dt*/) {
    slideInSecondRowTile(2);
}

void SplashScene::layer2TileAnimM(float /*dt*/) {
    slideInSecondRowTile(3);
}

void SplashScene::layer2TileAnimI(float /*dt*/) {
    slideInSecondRowTile(4);
}

void SplashScene::layer2TileAnimK(float /*dt*/) {
    slideInSecondRowTile(5);
}

void SplashScene::onPlayTouched(engine::Widget::TouchEventType type) {
    if (type != engine::Widget::TouchEventType::ENDED) {
        return;
    }
    SoundManager::getInstance()->playClickEffect();
    AdManager::getInstance()->showAdOnLaunch();
    Stage::show(HomeSceneNew::createScene());
}

void SplashScene::addDailyAndStatsButtons() {
    struct Pill {
        const char* name;
        const char* image;
        const char* title;
        const char* accessName;
    };
    const std::array<Pill, 2> pills = {{
        {kDailyButtonName, kDailyImage, "Daily", "Daily puzzle"},
        {kStatsButtonName, kStatsImage, "Stats", "Stats"},
    }};
    for (const Pill& pill : pills) {
        auto button = engine::Button::create(pill.image);
        button->setTitleText(pill.title);
        button->setName(pill.name);
        button->addClickEventListener([](engine::Node* sender) {
            SoundManager::getInstance()->playClickEffect();
            const bool daily = sender->getName() == kDailyButtonName;
            Stage::show(daily ? DailyCalendarScreen::createScene() : StatsScreen::createScene());
        });
        ScreenAccess::button(*button, pill.accessName);
        addChild(std::move(button));
    }
    placeDailyAndStatsButtons();
}

void SplashScene::placeDailyAndStatsButtons() {
    const engine::Button* play = nullptr;
    for (const auto& child : getChildren()) {
        const auto* button = dynamic_cast<const engine::Button*>(child.get());
        if (button != nullptr && button->getNormalImage() == kPlayImage) {
            play = button;
        }
    }
    auto* daily = getChildByName<engine::Button>(kDailyButtonName);
    auto* stats = getChildByName<engine::Button>(kStatsButtonName);
    if (play == nullptr || daily == nullptr || stats == nullptr) {
        return;
    }
    const Stage::Area area = Stage::visibleArea();
    // The pills are as wide as the play button allows, two side by side within the width, in the
    // middle of the room between the band and the play button's top.
    const engine::Rect playBox = play->getBoundingBox();
    const float width = std::min(area.size.width * kSidePillShare, playBox.size.width * kPillPlayShare);
    const float bandBottom = area.origin.y + shareOf(area.size.height, 0.6);
    const float y = (playBox.getMaxY() + bandBottom) / 2.0f;
    const float middle = area.centre().x;
    for (engine::Button* pill : {daily, stats}) {
        const engine::Size content = pill->getContentSize();
        if (content.width <= 0.0f || content.height <= 0.0f) {
            continue;
        }
        const float scale = width / content.width;
        pill->setScale(scale);
        // The title is drawn at the button's scale: its size in points over that. Tinted and
        // sized as the theme asks, like a popup's rows.
        Popup::styleRowButton(*pill, kPillFontSize / scale);
        const float offset = width / 2.0f + kPillGap / 2.0f;
        pill->setPosition(pill == daily ? middle - offset : middle + offset, y);
    }
}

void SplashScene::slideInSecondRowTile(int k) {
    const TitleFrame frame = titleFrame();
    const float secondRowY = (frame.bandPosition.y + frame.bandSize.height / 2.0f) - kTileSize.height -
                             shareOf(frame.visible.height, 0.2) - kTilePadding;
    const float secondRowFirstX = frame.origin.x + (frame.visible.width - 5.0f * kTileStep) / 2.0f;
    const float finalX = secondRowFirstX + static_cast<float>(k) * kTileStep;
    const SecondRowTile& entry = kSecondRow[static_cast<std::size_t>(k)];

    auto tile = WordTile::create(entry.image, entry.letter, kTileSize, kLetterFontSize);
    if (!tile) {
        return;
    }
    tile->setColor(Theme::current().barTint());
    if (PlayOptions::current().reducedMotion()) {
        tile->setPosition(finalX, secondRowY);
        m_tiles.push_back({addChild(std::move(tile)), 1, k});
        return;
    }
    // Tiles from the left start at the layer's left edge, x = 0, off the screen wherever the
    // visible area is narrower than the layer. Tiles from the right start as far past the visible
    // area's right edge (its mirror image), so they too come in from off the screen: the visible
    // width alone would start them inside the left third of a phone's screen. The distance is
    // measured from the start, so the tile lands exactly.
    const bool fromLeft = k % 2 == 0;
    const float startX = fromLeft ? 0.0f : 2.0f * frame.origin.x + frame.visible.width;
    tile->setPosition(startX, secondRowY);
    WordTile* placed = addChild(std::move(tile));
    m_tiles.push_back({placed, 1, k});
    if (fromLeft) {
        placed->animate(WordTile::Direction::RIGHT, finalX - startX, kSlideSeconds, kSlideTurnSeconds, kSlideAngle,
                        nullptr, false);
    } else {
        placed->animate(WordTile::Direction::LEFT, startX - finalX, kSlideSeconds, kSlideTurnSeconds, kSlideAngle,
                        nullptr, false);
    }
}
