#include "LevelSelector.hpp"

#include "GameSceneNew.hpp"
#include "GridSizeModes.hpp"
#include "HomeSceneNew.hpp"
#include "LevelInfo.hpp"
#include "ListScreenBuilder.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "Stage.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ListView.hpp"

#include <string>
#include <utility>

namespace {

constexpr int kItemCount = GridSizeModes::kCount;
constexpr float kFadeSeconds = 0.5f;
// Shares of the visible area in double precision.
constexpr ListScreenBuilder::Precision kPrecision = ListScreenBuilder::Precision::Double;
// The list waits on the right edge and slides in to the middle.
constexpr ListScreenBuilder::Edge kListEdge = ListScreenBuilder::Edge::Right;

// Checked by the set-up: the screen is built only over a store.
engine::SettingsStore& settings() {
    return *Stage::settings();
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
    if (!initWithColor(ListScreenBuilder::backgroundColour())) {
        return false;
    }
    if (Stage::settings() == nullptr) {
        engine::Log::write("LEVELS", "no settings store; the screen cannot be built");
        return false;
    }
    const ListScreenBuilder builder = ListScreenBuilder::forVisibleArea(kPrecision);

    bgTopSprite = addChild(builder.headerBand());

    setKeyboardEnabled(true);

    const int levelNumber =
        settings().getIntegerForKey(std::string(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    const engine::Size headerContent = bgTopSprite->getContentSize();
    ListScreenBuilder::addToHeader(*bgTopSprite, ListScreenBuilder::headerLabel(LevelInfo::categoryName(levelNumber)),
                                   {headerContent.width / 2.0f, headerContent.height / 2.0f});
    ScreenAccess::screen(*this,
                         "Choose a grid size for " + HomeSceneNew::itemTitle(LevelInfo::categoryName(levelNumber)));

    listTopPadding = 0.0f;
    itemHeight = 25.0f;
    itemGap = 5.0f;
    auto list = builder.list(kListEdge, kItemCount, listTopPadding, itemHeight, itemGap);
    initLevelsUI(list.get());
    listView = addChild(std::move(list));
    m_laidOutFor = Stage::visibleArea();
    layout();
    return true;
}

void LevelSelector::layout() {
    const Stage::Area area = Stage::visibleArea();
    const ListScreenBuilder builder(area.origin, area.size, kPrecision);
    builder.placeHeader(*bgTopSprite);
    for (engine::Widget* item : listView->getItems()) {
        auto* button = dynamic_cast<engine::Button*>(item);
        if (button == nullptr) {
            continue;
        }
        builder.fitItem(*button, itemHeight);
        engine::Label* title = nullptr;
        engine::Sprite* mark = nullptr;
        for (const auto& child : button->getChildren()) {
            if (title == nullptr) {
                title = dynamic_cast<engine::Label*>(child.get());
            }
            if (mark == nullptr) {
                mark = dynamic_cast<engine::Sprite*>(child.get());
            }
        }
        if (title != nullptr) {
            ListScreenBuilder::fitItemTitle(*button, *title);
            // A finished grid's star stays just left of its title.
            if (mark != nullptr) {
                ListScreenBuilder::placeItemMark(*button, *mark, *title);
            }
        }
    }
    builder.placeList(*listView, ListScreenBuilder(m_laidOutFor.origin, m_laidOutFor.size, kPrecision), kItemCount,
                      listTopPadding, itemHeight, itemGap);
    m_laidOutFor = area;
}

void LevelSelector::onViewChanged() {
    LayerColor::onViewChanged();
    layout();
}

void LevelSelector::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    Stage::show(HomeSceneNew::createScene());
}

void LevelSelector::initLevelsUI(engine::ListView* list) {
    for (int i = 1; i <= kItemCount; ++i) {
        list->pushBackCustomItem(getLockedSprite(i + 4));
    }
    ListScreenBuilder::forVisibleArea(kPrecision).slideIn(list, kListEdge);
}

std::unique_ptr<engine::Button> LevelSelector::getLockedSprite(int gridSize) {
    auto button = getLevelButton(ListScreenBuilder::forVisibleArea(kPrecision).itemSize(itemHeight), gridSize);
    const engine::Label* title = ListScreenBuilder::addItemTitle(*button, "Grid " + std::to_string(gridSize));
    // The flags of the category in play, copied when its item was touched and kept up as grids
    // are finished.
    if (settings().getBoolForKey(SettingsKeys::gridComplete(gridSize), false)) {
        ListScreenBuilder::addItemMark(*button, *title);
    }

    button->setTag(gridSize);
    addButtonClickEvent(button.get(), gridSize);
    return button;
}

std::unique_ptr<engine::Button> LevelSelector::getLevelButton(engine::Size size, int gridSize) {
    return ListScreenBuilder::itemButton(size, gridSize);
}

void LevelSelector::addButtonClickEvent(engine::Button* button, int gridSize) {
    button->setTag(gridSize);
    ScreenAccess::button(*button, "Grid " + std::to_string(gridSize));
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
    Stage::fadeTo(kFadeSeconds, GameSceneNew::createScene());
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
