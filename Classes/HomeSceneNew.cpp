#include "HomeSceneNew.hpp"

#include "CategoryProgress.hpp"
#include "GridSizeModes.hpp"
#include "LevelInfo.hpp"
#include "LevelSelector.hpp"
#include "ListScreenBuilder.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "SplashScene.hpp"
#include "Stage.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"

#include <cctype>
#include <cstddef>
#include <utility>

namespace {

constexpr const char* kStarImage = "star_blue.png";
constexpr float kStarredItemFontSize = 5.0f;
constexpr float kFadeSeconds = 0.5f;
// Shares of the visible area in single precision.
constexpr ListScreenBuilder::Precision kPrecision = ListScreenBuilder::Precision::Single;
// The list waits on the left edge and slides in to the middle.
constexpr ListScreenBuilder::Edge kListEdge = ListScreenBuilder::Edge::Left;

// Checked by the set-up: the screen is built only over a store.
engine::SettingsStore& settings() {
    return *Stage::settings();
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
    if (!initWithColor(ListScreenBuilder::backgroundColour())) {
        return false;
    }
    ScreenAccess::screen(*this, "Choose a category");
    if (Stage::settings() == nullptr) {
        engine::Log::write("CATEGORIES", "no settings store; the screen cannot be built");
        return false;
    }
    const ListScreenBuilder builder = ListScreenBuilder::forVisibleArea(kPrecision);

    setKeyboardEnabled(true);

    auto header = builder.headerBand();
    // Two lines at their natural size, one right under the other: offsets taken in the band's
    // stretched units would put them over each other wherever the band is squashed.
    ListScreenBuilder::addHeaderLines(*header, {"Select", "Category"});
    bgTopSprite = addChild(std::move(header));

    listView = addChild(builder.list(kListEdge, LevelInfo::kCategoryCount, listTopPadding, itemHeight, itemGap));
    m_laidOutFor = Stage::visibleArea();
    initLevelsUI(listView);
    layout();
    return true;
}

void HomeSceneNew::layout() {
    const Stage::Area area = Stage::visibleArea();
    const ListScreenBuilder builder(area.origin, area.size, kPrecision);
    builder.placeHeader(*bgTopSprite);
    ListScreenBuilder::placeHeaderLines(*bgTopSprite);
    for (engine::Widget* item : listView->getItems()) {
        if (auto* button = dynamic_cast<engine::Button*>(item)) {
            builder.fitItem(*button, itemHeight);
            fitItemTexts(*button);
        }
    }
    builder.placeList(*listView, ListScreenBuilder(m_laidOutFor.origin, m_laidOutFor.size, kPrecision),
                      LevelInfo::kCategoryCount, listTopPadding, itemHeight, itemGap);
    m_laidOutFor = area;
}

void HomeSceneNew::onViewChanged() {
    LayerColor::onViewChanged();
    layout();
}

void HomeSceneNew::fitItemTexts(engine::Button& item) {
    engine::Label* label = nullptr;
    engine::Sprite* star = nullptr;
    for (const auto& child : item.getChildren()) {
        if (label == nullptr) {
            label = dynamic_cast<engine::Label*>(child.get());
        }
        if (star == nullptr) {
            star = dynamic_cast<engine::Sprite*>(child.get());
        }
    }
    if (label == nullptr) {
        return;
    }
    if (star == nullptr) {
        // The title in the middle and the count of finished grids at the right end.
        for (const auto& child : item.getChildren()) {
            if (auto* text = dynamic_cast<engine::Label*>(child.get())) {
                ListScreenBuilder::fitItemTitle(item, *text);
            }
        }
        return;
    }
    // The item is stretched to its row; the text and the star keep their shape at its height
    // (on a landscape screen the row is far wider than its picture).
    const float keepShape = item.getScaleX() != 0.0f ? item.getScaleY() / item.getScaleX() : 1.0f;
    label->setScaleX(keepShape);
    star->setScaleX(keepShape);
    const engine::Size content = item.getContentSize();
    const engine::Vec2 centre{content.width / 2.0f, content.height / 2.0f};
    const float labelWidth = label->getContentSize().width * keepShape;
    // The text begins at the centre; the star sits the same distance to its left.
    label->setPosition(centre.x + labelWidth / 2.0f, centre.y);
    star->setPosition(centre.x - labelWidth / 2.0f, centre.y);
}

void HomeSceneNew::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    Stage::fadeTo(kFadeSeconds, SplashScene::createScene());
}

void HomeSceneNew::initLevelsUI(engine::ListView* list) {
    populateDataFromJson();
    for (int i = 1; i <= LevelInfo::kCategoryCount; ++i) {
        const InitialLevelStatusModel& model = levelStatusModels[static_cast<std::size_t>(i - 1)];
        if (model.unlocked) {
            list->pushBackCustomItem(getUnLockedSprite(i, model));
            continue;
        }
        auto item = getLockedSprite(i);
        // A category on its way shows how far; the star says it is done.
        if (const int finished = CategoryProgress::finishedGridCount(model); finished > 0) {
            ListScreenBuilder::addItemCount(*item, CategoryProgress::countText(finished));
        }
        list->pushBackCustomItem(std::move(item));
    }
    ListScreenBuilder::forVisibleArea(kPrecision).slideIn(list, kListEdge);
}

void HomeSceneNew::populateDataFromJson() {
    levelStatusModels.clear();
    const engine::SettingsStore& store = settings();
    for (int n = 1; n <= LevelInfo::kCategoryCount; ++n) {
        levelStatusModels.push_back(InitialLevelStatusModel::load(store, n));
    }
}

std::unique_ptr<engine::Button> HomeSceneNew::getLevelButton(engine::Size size, int categoryNumber) {
    return ListScreenBuilder::itemButton(size, categoryNumber);
}

std::unique_ptr<engine::Button> HomeSceneNew::getLockedSprite(int categoryNumber) {
    auto button = getLevelButton(ListScreenBuilder::forVisibleArea(kPrecision).itemSize(itemHeight), categoryNumber);
    ListScreenBuilder::addItemTitle(*button, itemTitle(LevelInfo::categoryName(categoryNumber)));
    button->setTag(categoryNumber);
    addButtonClickEvent(button.get(), categoryNumber);
    return button;
}

std::unique_ptr<engine::Button> HomeSceneNew::getUnLockedSprite(int categoryNumber, InitialLevelStatusModel /*model*/) {
    auto button = getLevelButton(ListScreenBuilder::forVisibleArea(kPrecision).itemSize(itemHeight), categoryNumber);
    button->addChild(engine::Label::createWithSystemFont(LevelInfo::categoryName(categoryNumber),
                                                         ListScreenBuilder::kSystemFont, kStarredItemFontSize));
    button->addChild(engine::Sprite::create(kStarImage));
    fitItemTexts(*button);

    addButtonClickEvent(button.get(), categoryNumber);
    return button;
}

void HomeSceneNew::addButtonClickEvent(engine::Button* button, int categoryNumber) {
    button->setTag(categoryNumber);
    ScreenAccess::button(*button, itemTitle(LevelInfo::categoryName(categoryNumber)));
    // The list beneath must still hear the touch to scroll.
    button->setSwallowTouches(false);
    button->addTouchEventListener([this](engine::Node* sender, engine::Widget::TouchEventType type) {
        storeSelection(sender->getTag());
        switch (type) {
        case engine::Widget::TouchEventType::BEGAN:
            SoundManager::getInstance()->playClickEffect();
            break;
        case engine::Widget::TouchEventType::ENDED:
            Stage::show(LevelSelector::createScene());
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
