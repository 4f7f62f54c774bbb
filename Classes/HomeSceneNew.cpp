#include "HomeSceneNew.hpp"

#include "AnimationHandler.hpp"
#include "GridSizeModes.hpp"
#include "LevelInfo.hpp"
#include "LevelSelector.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "SplashScene.hpp"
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
#include <cctype>
#include <cstddef>
#include <utility>

namespace {

constexpr engine::Color4B kBackground{255, 255, 255, 240};
constexpr const char* kHeaderImage = "background_inkscape_metallic.png";
constexpr const char* kStarImage = "star_blue.png";
constexpr const char* kSystemFont = "system";
constexpr float kHeaderFontSize = 20.0f;
constexpr float kItemFontSize = 10.0f;
constexpr float kStarredItemFontSize = 5.0f;
// Space kept free under the list for the banner.
constexpr float kBannerSpace = 28.0f;
constexpr float kFadeSeconds = 0.5f;

// By category number i, the picture is entry i mod 5.
constexpr std::array<const char*, 5> kItemImages = {"level_violet_1.png", "level_blue_2.png", "level_red_1.png",
                                                    "level_blue_1.png", "level_green_2.png"};

engine::SettingsStore& settings() {
    return *engine::Director::getInstance()->getSettings();
}

} // namespace

std::unique_ptr<engine::Scene> HomeSceneNew::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<HomeSceneNew> HomeSceneNew::create() {
    auto layer = std::make_unique<HomeSceneNew>();
    return layer->init() ? std::move(layer) : nullptr;
}

HomeSceneNew::HomeSceneNew() = default;

HomeSceneNew::~HomeSceneNew() = default;

bool HomeSceneNew::init() {
    if (!initWithColor(kBackground)) {
        return false;
    }
    engine::Director* director = engine::Director::getInstance();
    if (director->getSettings() == nullptr) {
        engine::Log::write("CATEGORIES", "no settings store; the screen cannot be built");
        return false;
    }
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const float w = visible.width;
    const float h = visible.height;

    setKeyboardEnabled(true);

    auto header = engine::Sprite::create(kHeaderImage);
    const engine::Size headerContent = header->getContentSize();
    auto select = engine::Label::createWithSystemFont("Select", kSystemFont, kHeaderFontSize);
    const float selectHeight = select->getContentSize().height;
    select->setPosition(headerContent.width / 2.0f, headerContent.height / 2.0f + selectHeight / 2.0f);
    auto category = engine::Label::createWithSystemFont("Category", kSystemFont, kHeaderFontSize);
    category->setPosition(headerContent.width / 2.0f, select->getPositionY() - selectHeight);
    engine::Label* selectLabel = header->addChild(std::move(select));
    engine::Label* categoryLabel = header->addChild(std::move(category));
    header->setPosition(origin.x + w / 2.0f, origin.y + 0.7f * h + 0.3f * h / 2.0f);
    header->setScale(w / headerContent.width, 0.3f * h / headerContent.height);
    // The band is stretched; its words keep their natural size.
    for (engine::Label* label : {selectLabel, categoryLabel}) {
        label->setScale(1.0f / header->getScaleX(), 1.0f / header->getScaleY());
    }
    bgTopSprite = addChild(std::move(header));

    auto list = engine::ListView::create();
    list->setContentSize({w, 0.7f * h - kBannerSpace});
    list->setAnchorPoint({0.5f, 0.5f});
    // Centred on the left edge; the slide-in brings it to the middle.
    list->setPosition(origin.x, origin.y + 0.7f * h / 2.0f + kBannerSpace / 2.0f);
    list->setDirection(engine::ListView::Direction::VERTICAL);
    list->setScrollBarEnabled(false);
    list->setBounceEnabled(true);
    list->setGravity(engine::ListView::Gravity::CENTER_HORIZONTAL);
    list->setInnerContainerSize({w, listTopPadding + (itemHeight + itemGap) +
                                        static_cast<float>(LevelInfo::kCategoryCount) * (itemHeight + itemGap)});
    listView = addChild(std::move(list));

    initLevelsUI(listView);
    return true;
}

void HomeSceneNew::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, SplashScene::createScene()));
}

void HomeSceneNew::initLevelsUI(engine::ListView* list) {
    populateDataFromJson();
    for (int i = 1; i <= LevelInfo::kCategoryCount; ++i) {
        const InitialLevelStatusModel& model = levelStatusModels[static_cast<std::size_t>(i - 1)];
        list->pushBackCustomItem(model.unlocked ? getUnLockedSprite(i, model) : getLockedSprite(i));
    }
    const float slide = engine::Director::getInstance()->getVisibleSize().width / 2.0f;
    // Overshoots the middle by 10 and settles back.
    AnimationHandler::getInstance()->animateInTwoDir(list, AnimationHandler::Direction::RIGHT,
                                                     AnimationHandler::Direction::LEFT, slide + 10.0f, 10.0f, 0.2f,
                                                     0.08f, 0.0f, 0.0f, 0.0f, 0.0f, false);
}

void HomeSceneNew::populateDataFromJson() {
    levelStatusModels.clear();
    const engine::SettingsStore& store = settings();
    for (int n = 1; n <= LevelInfo::kCategoryCount; ++n) {
        levelStatusModels.push_back(InitialLevelStatusModel::load(store, n));
    }
}

std::unique_ptr<engine::Button> HomeSceneNew::getLevelButton(engine::Size size, int categoryNumber) {
    const auto pictureIndex = static_cast<std::size_t>(categoryNumber % 5);
    auto button = engine::Button::create(kItemImages[pictureIndex]);
    const engine::Size content = button->getContentSize();
    button->setScale(size.width / content.width, size.height / content.height);
    return button;
}

std::unique_ptr<engine::Button> HomeSceneNew::getLockedSprite(int categoryNumber) {
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    auto button = getLevelButton({0.7f * w, itemHeight}, categoryNumber);

    auto label = engine::Label::createWithSystemFont(itemTitle(LevelInfo::categoryName(categoryNumber)), kSystemFont,
                                                     kItemFontSize);
    const engine::Size content = button->getContentSize();
    label->setPosition(content.width / 2.0f, content.height / 2.0f);
    label->setScale(1.0f / button->getScaleX(), 1.0f / button->getScaleY());
    button->addChild(std::move(label));

    button->setTag(categoryNumber);
    addButtonClickEvent(button.get(), categoryNumber);
    return button;
}

std::unique_ptr<engine::Button> HomeSceneNew::getUnLockedSprite(int categoryNumber, InitialLevelStatusModel /*model*/) {
    const float w = engine::Director::getInstance()->getVisibleSize().width;
    auto button = getLevelButton({0.7f * w, itemHeight}, categoryNumber);
    const engine::Size content = button->getContentSize();
    const engine::Vec2 centre{content.width / 2.0f, content.height / 2.0f};

    auto label =
        engine::Label::createWithSystemFont(LevelInfo::categoryName(categoryNumber), kSystemFont, kStarredItemFontSize);
    auto star = engine::Sprite::create(kStarImage);
    // The item is stretched to its row; the text and the star keep their shape at its height
    // (on a landscape screen the row is far wider than its picture).
    const float keepShape = button->getScaleX() != 0.0f ? button->getScaleY() / button->getScaleX() : 1.0f;
    label->setScaleX(keepShape);
    star->setScaleX(keepShape);
    const float labelWidth = label->getContentSize().width * keepShape;
    // The text begins at the centre; the star sits the same distance to its left.
    label->setPosition(centre.x + labelWidth / 2.0f, centre.y);
    star->setPosition(centre.x - labelWidth / 2.0f, centre.y);
    button->addChild(std::move(label));
    button->addChild(std::move(star));

    addButtonClickEvent(button.get(), categoryNumber);
    return button;
}

void HomeSceneNew::addButtonClickEvent(engine::Button* button, int categoryNumber) {
    button->setTag(categoryNumber);
    // The list beneath must still hear the touch to scroll.
    button->setSwallowTouches(false);
    button->addTouchEventListener([this](engine::Node* sender, engine::Widget::TouchEventType type) {
        storeSelection(sender->getTag());
        switch (type) {
        case engine::Widget::TouchEventType::BEGAN:
            SoundManager::getInstance()->playClickEffect();
            break;
        case engine::Widget::TouchEventType::ENDED:
            engine::Director::getInstance()->replaceScene(LevelSelector::createScene());
            break;
        case engine::Widget::TouchEventType::MOVED:
        case engine::Widget::TouchEventType::CANCELED:
            break;
        }
    });
}

std::string HomeSceneNew::itemTitle(const std::string& categoryName) {
    std::string title = categoryName;
    for (std::size_t i = 1; i < title.size(); ++i) {
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    }
    return title;
}

const std::vector<InitialLevelStatusModel>& HomeSceneNew::getLevelStatusModels() const {
    return levelStatusModels;
}

engine::ListView* HomeSceneNew::getListView() const {
    return listView;
}

engine::Sprite* HomeSceneNew::getBgTopSprite() const {
    return bgTopSprite;
}

void HomeSceneNew::storeSelection(int categoryNumber) {
    if (!LevelInfo::isValidCategoryNumber(categoryNumber) ||
        static_cast<std::size_t>(categoryNumber) > levelStatusModels.size()) {
        return;
    }
    const InitialLevelStatusModel& model = levelStatusModels[static_cast<std::size_t>(categoryNumber - 1)];
    engine::SettingsStore& store = settings();
    for (int g = GridSizeModes::kSmallestCellsPerSide; g <= GridSizeModes::kLargestCellsPerSide; ++g) {
        store.setBoolForKey(SettingsKeys::gridComplete(g),
                            model.gridComplete[static_cast<std::size_t>(g - GridSizeModes::kSmallestCellsPerSide)]);
    }
    store.setStringForKey(std::string(SettingsKeys::kLevelCategory), LevelInfo::categoryName(categoryNumber));
    store.setIntegerForKey(std::string(SettingsKeys::kLevelNumber), categoryNumber);
}
