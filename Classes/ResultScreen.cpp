#include "ResultScreen.hpp"

#include "AdManager.hpp"
#include "AnimationHandler.hpp"
#include "CategoryProgress.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenLayout.hpp"
#include "GridSizeModes.hpp"
#include "HomeSceneNew.hpp"
#include "LevelInfo.hpp"
#include "PlayOptions.hpp"
#include "PuzzleRecord.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "Stage.hpp"
#include "Theme.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr const char* kTrophyImage = "trophy.png";
constexpr const char* kBackgroundImage = "result_screen_background_image.png";
constexpr const char* kCurrentPlateImage = "result_screen_level_current.png";
constexpr const char* kNextPlateImage = "result_screen_level_next.png";
constexpr const char* kSystemFont = "system";
constexpr float kPlateFontSize = 14.0f;
// Points kept clear on each side of a plate text, so a long one wraps instead of leaving the screen.
constexpr float kPlateTextMargin = 8.0f;
// A text up to this much wider than its plate stays on one line, shown smaller; a wider one wraps
// (one line would get too small, and a short last line such as "!!!" would look lost).
constexpr float kOneLineOverflow = 1.2f;
// A plate is as wide as the screen, but no taller than this share of it: in a landscape window
// a screen-wide plate would cover the other one.
constexpr float kPlateMaxHeightShare = 0.25f;
constexpr float kTextGrowth = 1.5f;
constexpr float kTextShrink = 0.6666667f;
constexpr float kTrophyGrowth = 3.0f;
constexpr float kTrophyShrink = 0.33333334f;
constexpr float kTrophySwing = 12.0f;
constexpr float kSwingSeconds = 2.0f;
// rotateWithCallback's third argument, which has no effect.
constexpr float kUnusedRotateArgument = 2.0f;
constexpr float kPauseBetweenSteps = 0.2f;
constexpr float kFadeSeconds = 0.5f;
// The animation chain's length: text 1.0 + 0.2, trophy 1.0 + 0.2, text 1.0 + 0.5.
constexpr float kChainSeconds = 3.9f;

// Checked by the set-up: the screen is built only over a store.
engine::SettingsStore& settings() {
    return *Stage::settings();
}

// The finished mode as stored; an unknown value counts as the mode readers fall back to.
GridSizeMode finishedMode() {
    const std::string stored =
        settings().getStringForKey(std::string(SettingsKeys::kLevelMode), std::string(SettingsKeys::kDefaultLevelMode));
    if (std::optional<GridSizeMode> mode = GridSizeModes::forMode(stored)) {
        return *mode;
    }
    engine::Log::write("RESULT",
                       "unknown level-mode \"" + stored + "\"; taken as " + std::string(GridSizeModes::kDefaultMode));
    return *GridSizeModes::forMode(GridSizeModes::kDefaultMode);
}

std::unique_ptr<engine::CallFunc> callback(std::function<void(engine::Node*)> step) {
    return engine::CallFunc::create(std::move(step));
}

// Wider wrap widths tried, as multiples of the plate's room, when the wrapped lines are too tall
// for the plate: fewer, longer lines show larger on a narrow phone.
constexpr std::array<float, 3> kWiderWraps{1.25f, 1.5f, 2.0f};

// The scale on screen at which the label, at the top of its pulse, fits room x roomHeight.
float pulseFit(const engine::Label& label, float room, float roomHeight) {
    const engine::Size extent = label.getContentSize();
    float onScreen = 1.0f;
    if (extent.width > 0.0f) {
        onScreen = std::min(onScreen, room / (kTextGrowth * extent.width));
    }
    if (extent.height > 0.0f) {
        onScreen = std::min(onScreen, roomHeight / (kTextGrowth * extent.height));
    }
    return onScreen;
}

} // namespace

std::unique_ptr<engine::Scene> ResultScreen::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<ResultScreen> ResultScreen::create() {
    auto layer = std::make_unique<ResultScreen>();
    return layer->init() ? std::move(layer) : nullptr;
}

ResultScreen::ResultScreen() = default;

ResultScreen::~ResultScreen() = default;

bool ResultScreen::init() {
    const Theme theme = Theme::current();
    if (!initWithColor(theme.screenColour())) {
        return false;
    }
    if (Stage::settings() == nullptr) {
        engine::Log::write("RESULT", "no settings store; the screen cannot be built");
        return false;
    }
    recordFinishedGrid();
    std::vector<ResultWordList::Entry> words = finishedWords();
    auto trophy = engine::Sprite::create(kTrophyImage);
    m_background = addChild(engine::Sprite::create(kBackgroundImage));
    m_background->setColor(theme.pictureTint());
    trophySprite = addChild(std::move(trophy), kTrophyZOrder);

    auto currentPlate = engine::Sprite::create(kCurrentPlateImage);
    currentPlate->setColor(theme.barTint());
    currentLevelLabel = currentPlate->addChild(makePlateLabel(getCurrentLevelText()));
    currentLevelSprite = currentPlate.get();

    if (PlayOptions::current().reducedMotion()) {
        // No pulses and no rocking: the texts and the trophy stay as they end, and the screen
        // moves on when the chain would have.
        scheduleOnce([this](float /*dt*/) { leaveWhenNotHeld(); }, kChainSeconds, "leaveScreen");
    } else {
        animateLevelText1(0.0f);
    }
    addChild(std::move(currentPlate));

    auto nextPlate = engine::Sprite::create(kNextPlateImage);
    nextPlate->setColor(theme.barTint());
    nextLevelLabel = nextPlate->addChild(makePlateLabel(getNextLevelText()));
    nextLevelSprite = addChild(std::move(nextPlate));
    layout();
    // Said as the screen comes up: the result and what follows.
    ScreenAccess::screen(*this, currentLevelLabel->getString() + " " + nextLevelLabel->getString());
    ScreenAccess::text(*currentLevelLabel, currentLevelLabel->getString());
    ScreenAccess::text(*nextLevelLabel, nextLevelLabel->getString());
    addWordList(std::move(words));

    SoundManager::getInstance()->playWinEffect();
    return true;
}

void ResultScreen::layout() {
    const Stage::Area visible = Stage::visibleArea();
    const engine::Size vs = visible.size;
    const engine::Vec2 o = visible.origin;
    const engine::Vec2 centre{o.x + vs.width / 2.0f, o.y + vs.height / 2.0f};

    const engine::Size backgroundContent = m_background->getContentSize();
    m_background->setScale(vs.width / backgroundContent.width, vs.height / backgroundContent.height);
    m_background->setPosition(centre);
    trophySprite->setPosition(centre);

    currentLevelSprite->setPosition(
        centre.x, static_cast<float>(static_cast<double>(o.y) + static_cast<double>(vs.height) * 0.7));
    const engine::Size plateContent = currentLevelSprite->getContentSize();
    const float s = std::min(vs.width / plateContent.width, kPlateMaxHeightShare * vs.height / plateContent.height);
    currentLevelSprite->setScale(s);
    const float currentBase = fitPlateLabel(*currentLevelLabel, *currentLevelSprite);
    currentLevelLabel->setPosition(plateContent.width / 2.0f, plateContent.height / 2.0f);
    rescalePlateLabel(*currentLevelLabel, currentBase, m_currentLabelBase);
    m_currentLabelBase = currentBase;

    nextLevelSprite->setPosition(centre.x,
                                 static_cast<float>(static_cast<double>(o.y) + static_cast<double>(vs.height) * 0.3));
    nextLevelSprite->setScale(s);
    const engine::Size nextContent = nextLevelSprite->getContentSize();
    const float nextBase = fitPlateLabel(*nextLevelLabel, *nextLevelSprite);
    nextLevelLabel->setPosition(nextContent.width / 2.0f, nextContent.height / 2.0f);
    rescalePlateLabel(*nextLevelLabel, nextBase, m_nextLabelBase);
    m_nextLabelBase = nextBase;
}

void ResultScreen::rescalePlateLabel(engine::Label& label, float base, float was) {
    // A pulse under way follows the new scale (a scale action keeps what is set meanwhile).
    const float pulse = was != 0.0f ? label.getScaleX() / was : 1.0f;
    label.setScale(base * pulse);
}

void ResultScreen::onViewChanged() {
    LayerColor::onViewChanged();
    layout();
}

void ResultScreen::recordFinishedGrid() {
    engine::SettingsStore& store = settings();
    // The mode exactly as stored: an unknown one names no grid to mark.
    const std::optional<GridSizeMode> finished = GridSizeModes::forMode(
        store.getStringForKey(std::string(SettingsKeys::kLevelMode), std::string(SettingsKeys::kDefaultLevelMode)));
    const int levelNumber =
        store.getIntegerForKey(std::string(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    CategoryProgress::markGridFinished(store, levelNumber, finished ? finished->cellsPerSide : 0);
}

std::string ResultScreen::getCurrentLevelText() {
    return "Grid " + std::to_string(finishedMode().cellsPerSide) + " Complete !!!";
}

std::string ResultScreen::getNextLevelText() {
    engine::SettingsStore& store = settings();
    const GridSizeMode finished = finishedMode();
    const int levelNumber =
        store.getIntegerForKey(std::string(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    // Checked: the stored count is written back one higher and must not overflow.
    nextGridRow = GridSizeModes::gridRowOrDefault(
                      store.getIntegerForKey(std::string(SettingsKeys::kGridSize), SettingsKeys::kDefaultGridSize)) +
                  1;

    std::string text;
    const GridSizeMode next = GridSizeModes::next(finished);
    nextLevelMode = std::string(next.mode);
    if (finished.cellsPerSide < GridSizeModes::kLargestCellsPerSide) {
        text = "Next : Grid " + std::to_string(next.cellsPerSide);
        store.setIntegerForKey(std::string(SettingsKeys::kGridSize), nextGridRow);
        store.setStringForKey(std::string(SettingsKeys::kLevelMode), nextLevelMode);
        const int secondsLeft = store.getIntegerForKey(SettingsKeys::savedTimeForGrid(levelNumber, next.cellsPerSide),
                                                       SettingsKeys::kDefaultCurrentLevelTime);
        store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), secondsLeft);
        store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelMaxTime), next.maxTimeMinutes);
    } else if (LevelInfo::categoryNumberOrDefault(levelNumber) < LevelInfo::kCategoryCount) {
        text = "Category " + LevelInfo::categoryName(levelNumber) + " complete !!!";
    } else {
        text = kAllCategoriesFinished;
    }
    store.setStringForKey(std::string(SettingsKeys::kLevelMode), nextLevelMode);
    return text;
}

void ResultScreen::animateLevelText1(float /*delay*/) {
    AnimationHandler::getInstance()->scaleOnTopOfAnotherWithCallback(
        currentLevelLabel, kTextGrowth, kTextGrowth, 1.0f, false,
        callback([this](engine::Node* node) { onScaleAnimationEndForText1(node, true); }));
}

void ResultScreen::onScaleAnimationEndForText1(engine::Node* node, bool first) {
    if (!first) {
        return;
    }
    AnimationHandler::getInstance()->scaleOnTopOfAnotherWithCallback(
        node, kTextShrink, kTextShrink, 0.5f, false,
        callback([this](engine::Node* target) { onScaleAnimationEndForText1(target, false); }));
    scheduleOnce([this](float delay) { animateResult(delay); }, kPauseBetweenSteps, "animateResult");
}

void ResultScreen::animateResult(float /*delay*/) {
    AnimationHandler::getInstance()->scaleOnTopOfAnotherWithCallback(
        trophySprite, kTrophyGrowth, kTrophyGrowth, 1.0f, false,
        callback([this](engine::Node* node) { onScaleAnimationEnd(node, true); }));
}

void ResultScreen::onScaleAnimationEnd(engine::Node* node, bool first) {
    if (!first) {
        return;
    }
    AnimationHandler::getInstance()->scaleOnTopOfAnotherWithCallback(
        node, kTrophyShrink, kTrophyShrink, 0.5f, false,
        callback([this](engine::Node* target) { onScaleAnimationEnd(target, false); }));
    scheduleOnce([this](float delay) { animateLevelText2(delay); }, kPauseBetweenSteps, "animateLevelText2");
}

void ResultScreen::animateLevelText2(float /*delay*/) {
    AnimationHandler::getInstance()->scaleOnTopOfAnotherWithCallback(
        nextLevelLabel, kTextGrowth, kTextGrowth, 1.0f, false,
        callback([this](engine::Node* node) { onScaleAnimationEndForText2(node, true); }));
}

void ResultScreen::onScaleAnimationEndForText2(engine::Node* node, bool first) {
    if (first) {
        AnimationHandler::getInstance()->scaleOnTopOfAnotherWithCallback(
            node, kTextShrink, kTextShrink, 0.5f, false,
            callback([this](engine::Node* target) { onScaleAnimationEndForText2(target, false); }));
        return;
    }
    startSpriteAnimation();
    leaveWhenNotHeld();
}

void ResultScreen::startSpriteAnimation() {
    AnimationHandler::getInstance()->rotateWithCallback(
        trophySprite, kTrophySwing, kUnusedRotateArgument, kSwingSeconds,
        callback([this](engine::Node* node) { onSpriteRotateAnimationEnd(node, true); }));
}

void ResultScreen::onSpriteRotateAnimationEnd(engine::Node* node, bool first) {
    // Swings to -12 after reaching 12, and back, for as long as the screen lives.
    const float angle = first ? -kTrophySwing : kTrophySwing;
    AnimationHandler::getInstance()->rotateWithCallback(
        node, angle, kUnusedRotateArgument, kSwingSeconds,
        callback([this, first](engine::Node* target) { onSpriteRotateAnimationEnd(target, !first); }));
}

const std::string& ResultScreen::getNextLevelMode() const {
    return nextLevelMode;
}

int ResultScreen::getNextGridRow() const {
    return nextGridRow;
}

engine::Sprite* ResultScreen::getTrophySprite() const {
    return trophySprite;
}

engine::Label* ResultScreen::getCurrentLevelLabel() const {
    return currentLevelLabel;
}

engine::Label* ResultScreen::getNextLevelLabel() const {
    return nextLevelLabel;
}

ResultWordList* ResultScreen::getWordList() const {
    return m_wordList;
}

std::vector<ResultWordList::Entry> ResultScreen::finishedWords() {
    const engine::SettingsStore& store = settings();
    const int levelNumber =
        store.getIntegerForKey(std::string(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    const std::string mode =
        store.getStringForKey(std::string(SettingsKeys::kLevelMode), std::string(SettingsKeys::kDefaultLevelMode));
    const std::string category = store.getStringForKey(std::string(SettingsKeys::kLevelCategory),
                                                       std::string(SettingsKeys::kDefaultLevelCategory));
    std::vector<WordObject> words =
        PuzzleRecord::parseWordVector(store.getStringForKey(SettingsKeys::savedFoundWordVector(levelNumber, mode), ""));
    // None are left at completion; a screen started on its own may find some.
    for (WordObject& word :
         PuzzleRecord::parseWordVector(store.getStringForKey(SettingsKeys::savedWordVector(levelNumber, mode), ""))) {
        words.push_back(std::move(word));
    }
    return ResultWordList::entriesFor(category, words);
}

void ResultScreen::addWordList(std::vector<ResultWordList::Entry> entries) {
    if (entries.empty()) {
        return;
    }
    auto list = ResultWordList::create(std::move(entries));
    if (!list) {
        return;
    }
    list->setOnRelease([this] {
        if (m_leaveOnRelease) {
            leaveScreen();
        }
    });
    m_wordList = addChild(std::move(list));
    // Asked again at each turn of the phone, after the screen has laid itself out.
    m_wordList->setPlacement([this] { return wordListPlace(); });
    m_wordList->followGlossary(settings().getStringForKey(std::string(SettingsKeys::kLevelCategory),
                                                          std::string(SettingsKeys::kDefaultLevelCategory)));
}

std::optional<engine::Rect> ResultScreen::wordListPlace() const {
    const Stage::Area visible = Stage::visibleArea();
    // The banner strip along the bottom would hide what lies beneath it.
    const float banner = GameScreenLayout::kBottomMargin;
    const engine::Rect room{{visible.origin.x, visible.origin.y + banner},
                            {visible.size.width, visible.size.height - banner}};
    return ResultWordList::placeFor(room, {currentLevelSprite->getBoundingBox(), nextLevelSprite->getBoundingBox()});
}

void ResultScreen::leaveWhenNotHeld() {
    if (m_wordList != nullptr && m_wordList->isHeld()) {
        m_leaveOnRelease = true;
        return;
    }
    leaveScreen();
}

std::unique_ptr<engine::Label> ResultScreen::makePlateLabel(const std::string& text) {
    const Theme theme = Theme::current();
    auto label = engine::Label::createWithSystemFont(text, kSystemFont, kPlateFontSize * theme.textScale());
    label->setTextColor(theme.barTextColour());
    return label;
}

float ResultScreen::fitPlateLabel(engine::Label& label, const engine::Sprite& plate) {
    // Wrapped only when much wider than the plate; the longest words still fit a line.
    const float plateScale = plate.getScaleX();
    const float room = plate.getContentSize().width * plateScale - 2.0f * kPlateTextMargin;
    const float roomHeight = plate.getContentSize().height * plate.getScaleY() - kPlateTextMargin;
    // Measured on one line, as the text first comes.
    label.setWidth(0.0f);
    const bool wraps = label.getContentSize().width > kOneLineOverflow * room;
    if (wraps) {
        label.setWidth(room);
    }
    // Shown smaller where needed, so at the top of its pulse the text still fits the plate (as
    // wide as the screen on a phone) instead of running off both edges or, wrapped into three
    // lines on a tall phone, over its top and bottom.
    float onScreen = pulseFit(label, room, roomHeight);
    if (wraps && onScreen * kTextGrowth * label.getContentSize().width < room) {
        float bestWrap = room;
        for (const float widen : kWiderWraps) {
            label.setWidth(room * widen);
            if (const float fit = pulseFit(label, room, roomHeight); fit > onScreen) {
                onScreen = fit;
                bestWrap = room * widen;
            }
        }
        label.setWidth(bestWrap);
    }
    return plateScale != 0.0f ? onScreen / plateScale : onScreen;
}

void ResultScreen::leaveScreen() {
    // Once: a finger let go after the fade began must not start a second one.
    if (m_left) {
        return;
    }
    m_left = true;
    std::unique_ptr<engine::Scene> next;
    // Wrapping round to the smallest grid means the category is done.
    if (nextLevelMode == GridSizeModes::modeName(GridSizeModes::kSmallestCellsPerSide)) {
        next = HomeSceneNew::createScene();
    } else {
        AdManager::getInstance()->showInGameAd(false);
        next = GameSceneNew::createScene();
    }
    Stage::fadeTo(kFadeSeconds, std::move(next));
}
