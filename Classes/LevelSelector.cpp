#include "LevelSelector.hpp"

#include "AnimationHandler.hpp"
#include "GameSceneNew.hpp"
#include "GridSizeModes.hpp"
#include "HomeSceneNew.hpp"
#include "LevelInfo.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "engine/Button.hpp"
#include "engine/Director.hpp"
#include "engine/Label.hpp"
#include "engine/ListView.hpp"
#include "engine/Log.hpp"
#include "engine/Scene.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Sprite.hpp"
#include "engine/TransitionFade.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr engine::Color4B kBackground{255, 255, 255, 240};
constexpr const char* kHeaderImage = "background_inkscape_metallic.png";
constexpr const char* kSystemFont = "system";
constexpr float kHeaderFontSize = 20.0f;
constexpr float kItemFontSize = 10.0f;
constexpr int kItemCount = GridSizeModes::kCount;
// Space kept free under the list for the banner.
constexpr double kBannerSpace = 28.0;
constexpr float kFadeSeconds = 0.5f;

// By grid size N, the picture is entry N mod 5.
constexpr std::array<const char*, 5> kItemImages = {"level_violet_1.png", "level_blue_2.png", "level_red_1.png",
                                                    "level_blue_1.png", "level_green_2.png"};

engine::SettingsStore& settings() {
    return *engine::Director::getInstance()->getSettings();
}

} // namespace

std::unique_ptr<engine::Scene> LevelSelector::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<LevelSelector> LevelSelector::create() {
    auto layer = std::make_unique<LevelSelector>();
    return layer->init() ? std::move(layer) : nullptr;
}

LevelSelector::LevelSelector() = default;

LevelSelector::~LevelSelector() = default;

bool LevelSelector::init() {
    if (!initWithColor(kBackground)) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    if (director->getSettings() == nullptr) {
        engine::Log::write("LEVELS", "no settings store; the screen cannot be built");
        return false;
    }
    const engine::Size vs = director->getVisibleSize();
    const engine::Vec2 o = director->getVisibleOrigin();

    auto header = engine::Sprite::create(kHeaderImage);
    const engine::Size headerContent = header->getContentSize();
    header->setScale(vs.width / headerContent.width, static_cast<float>(vs.height * 0.3 / headerContent.height));
    header->setPosition(o.x + vs.width / 2.0f, static_cast<float>(o.y + vs.height * 0.7 + vs.height * 0.3 / 2.0));
    bgTopSprite = addChild(std::move(header));

    setKeyboardEnabled(true);

    const int levelNumber =
        settings().getIntegerForKey(std::string(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    auto title =
        engine::Label::createWithSystemFont(LevelInfo::categoryName(levelNumber), kSystemFont, kHeaderFontSize);
    title->setScale(1.0f / bgTopSprite->getScaleX(), 1.0f / bgTopSprite->getScaleY());
    title->setPosition(headerContent.width / 2.0f, headerContent.height / 2.0f);
    bgTopSprite->addChild(std::move(title));

    auto list = engine::ListView::create();
    list->setContentSize({vs.width, static_cast<float>(vs.height * 0.7 - kBannerSpace)});
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(o.x + vs.width, static_cast<float>(o.y + vs.height * 0.7 / 2.0 + kBannerSpace / 2.0));
    list->setDirection(engine::ListView::Direction::VERTICAL);
    list->setScrollBarEnabled(false);
    list->setBounceEnabled(true);
    list->setGravity(engine::ListView::Gravity::CENTER_HORIZONTAL);

    listTopPadding = 0.0f;
    itemHeight = 25.0f;
    itemGap = 5.0f;
    list->setInnerContainerSize(
        {vs.width, listTopPadding + itemHeight + itemGap + static_cast<float>(kItemCount) * (itemHeight + itemGap)});

    initLevelsUI(list.get());
    listView = addChild(std::move(list));
    return true;
}

void LevelSelector::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    engine::Director::getInstance()->replaceScene(HomeSceneNew::createScene());
}

void LevelSelector::initLevelsUI(engine::ListView* list) {
    for (int i = 1; i <= kItemCount; ++i) {
        list->pushBackCustomItem(getLockedSprite(i + 4));
    }
    const float slide = engine::Director::getInstance()->getVisibleSize().width / 2.0f;
    // Overshoots its resting place by 10 and settles back.
    AnimationHandler::getInstance()->animateInTwoDir(list, AnimationHandler::Direction::LEFT,
                                                     AnimationHandler::Direction::RIGHT, slide + 10.0f, 10.0f, 0.2f,
                                                     0.08f, 0.0f, 0.0f, 0.0f, 0.0f, false);
}

std::unique_ptr<engine::Button> LevelSelector::getLockedSprite(int gridSize) {
    const engine::Size vs = engine::Director::getInstance()->getVisibleSize();
    const engine::Size size{static_cast<float>(vs.width * 0.7), itemHeight};
    auto button = getLevelButton(size, gridSize);

    auto label = engine::Label::createWithSystemFont("Grid " + std::to_string(gridSize), kSystemFont, kItemFontSize);
    const engine::Size content = button->getContentSize();
    label->setPosition(content.width / 2.0f, content.height / 2.0f);
    label->setScale(1.0f / button->getScaleX(), 1.0f / button->getScaleY());
    button->addChild(std::move(label));

    button->setTag(gridSize);
    addButtonClickEvent(button.get(), gridSize);
    return button;
}

std::unique_ptr<engine::Button> LevelSelector::getLevelButton(engine::Size size, int gridSize) {
    const auto pictureIndex = static_cast<std::size_t>(gridSize % 5);
    auto button = engine::Button::create(kItemImages[pictureIndex]);
    const engine::Size content = button->getContentSize();
    button->setScale(size.width / content.width, size.height / content.height);
    return button;
}

void LevelSelector::addButtonClickEvent(engine::Button* button, int gridSize) {
    button->setTag(gridSize);
    // The list beneath must still hear the touch to scroll.
    button->setSwallowTouches(false);
    button->addTouchEventListener([this](engine::Node* sender, engine::Widget::TouchEventType type) {
        switch (type) {
        case engine::Widget::TouchEventType::BEGAN:
            SoundManager::getInstance()->playClickEffect();
            break;
        case engine::Widget::TouchEventType::ENDED:
            chooseGrid(sender, sender->getTag());
            break;
        case engine::Widget::TouchEventType::MOVED:
        case engine::Widget::TouchEventType::CANCELED:
            break;
        }
    });
}

void LevelSelector::goToGameScene(engine::Node* /*sender*/, int gridRow) {
    settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), gridRow);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, GameSceneNew::createScene()));
}

engine::Sprite* LevelSelector::getBgTopSprite() const {
    return bgTopSprite;
}

engine::ListView* LevelSelector::getListView() const {
    return listView;
}

void LevelSelector::chooseGrid(engine::Node* sender, int gridSize) {
    const std::optional<GridSizeMode> mode = GridSizeModes::forCellsPerSide(gridSize);
    if (!mode) {
        engine::Log::write("LEVELS", "no grid size " + std::to_string(gridSize));
        return;
    }
    engine::SettingsStore& store = settings();
    const int levelNumber =
        store.getIntegerForKey(std::string(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    store.setStringForKey(std::string(SettingsKeys::kLevelMode), std::string(mode->mode));
    const int secondsLeft = store.getIntegerForKey(SettingsKeys::savedTimeForGrid(levelNumber, gridSize), 0);
    store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), secondsLeft);
    store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelMaxTime), mode->maxTimeMinutes);
    goToGameScene(sender, mode->gridRow);
}
