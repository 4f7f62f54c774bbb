#include "GameSceneNew.hpp"

#include "AppDelegate.hpp"
#include "GameScreenLayout.hpp"
#include "GridGeneratorNew.hpp"
#include "GridSizeModes.hpp"
#include "LevelSelector.hpp"
#include "Popup.hpp"
#include "PuzzleRecord.hpp"
#include "RandomSource.hpp"
#include "ResultScreen.hpp"
#include "SettingsKeys.hpp"
#include "ShoppingPopup.hpp"
#include "SoundManager.hpp"
#include "StripePainter.hpp"
#include "WordListReader.hpp"
#include "WordSpan.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/CachedLayer.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kLogTag = "GAME";
constexpr const char* kBackgroundImage = "background_main_page.png";
constexpr const char* kUseHintsImage = "use_hints.png";
constexpr const char* kGetMoreHintsImage = "get_more_hints.png";
constexpr const char* kRestartImage = "restart_icon.png";
constexpr const char* kCoinsImage = "coins_icon.png";
constexpr const char* kHintTileImage = "word_tile_1.png";
constexpr const char* kAllWordsPlaceholder = "All Words";

constexpr engine::Color4F kBackdropColor{1.0f, 1.0f, 1.0f, 0.9f};
constexpr engine::Color4F kGridLineColor{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color4F kBandColor{1.0f, 0.0f, 0.0f, 0.5f};
constexpr engine::Color4F kRestoredBandColor{22.0f / 255.0f, 246.0f / 255.0f, 222.0f / 255.0f, 0.5f};
constexpr engine::Color4F kBandOutlineColor{0.65f, 0.65f, 0.65f, 1.0f};
constexpr engine::Color4B kLetterColor{0, 0, 0, 255};
// The widest capital, and the share of a cell it may take, so no letter crosses a grid line.
constexpr const char* kWidestLetter = "W";
constexpr float kLetterCellShare = 0.95f;
constexpr engine::Color4F kStripeBackgroundColor{47.0f / 255.0f, 59.0f / 255.0f, 127.0f / 255.0f, 1.0f};
// A slightly lighter indigo, so the stripes show only faintly.
constexpr engine::Color4F kStripeColor{57.0f / 255.0f, 71.0f / 255.0f, 146.0f / 255.0f, 1.0f};

constexpr double kTopBackgroundHeightShare = 0.4;
constexpr double kTopBackgroundCentreShare = 0.8;
// The hint tile is opaque; half see-through it marks the letter without hiding it.
constexpr std::uint8_t kHintTileOpacity = 140;

constexpr float kTimerInterval = 1.0f;
constexpr float kHintDelay = 0.1f;
constexpr float kHintFlashInterval = 0.8f;
constexpr float kRestartFadeSeconds = 0.5f;
constexpr int kSecondsPerMinute = 60;

const char* const kTimerKey = "onTimerUpdate";
const char* const kFlashKey = "flashHintTile";
const char* const kHintKeyPrefix = "displayHintTile-";

std::string key(std::string_view name) {
    return std::string(name);
}

float scaleFor(float target, float size) {
    return size != 0.0f ? target / size : 1.0f;
}

int toCell(float value) {
    return static_cast<int>(value);
}

engine::Vec2 cellPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

// --- Creation ------------------------------------------------------------------------------

namespace {

std::unique_ptr<engine::Scene> sceneOf(std::unique_ptr<GameSceneNew> screen) {
    auto scene = engine::Scene::create();
    if (scene) {
        scene->addChild(std::move(screen));
    }
    return scene;
}

} // namespace

std::unique_ptr<engine::Scene> GameSceneNew::createScene() {
    return sceneOf(create());
}

std::unique_ptr<engine::Scene> GameSceneNew::createRestartScene() {
    return sceneOf(create(PuzzleSource::New));
}

std::unique_ptr<GameSceneNew> GameSceneNew::create(PuzzleSource source) {
    auto screen = std::make_unique<GameSceneNew>(source);
    if (!screen->init()) {
        return nullptr;
    }
    return screen;
}

GameSceneNew::GameSceneNew(PuzzleSource source) : m_source(source) {}

GameSceneNew::~GameSceneNew() {
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        for (engine::EventListenerCustom* listener : m_shopClosedListeners) {
            dispatcher->removeEventListener(listener);
        }
    }
}

bool GameSceneNew::init() {
    if (!LayerColor::init()) {
        return false;
    }
    const engine::Director* director = engine::Director::getInstance();
    m_settings = director != nullptr ? director->getSettings() : nullptr;
    if (m_settings == nullptr) {
        engine::Log::write(kLogTag, "no settings store; the game screen cannot start");
        return false;
    }
    SoundManager::getInstance()->playStartGameEffect();
    setKeyboardEnabled(true);
    stripedBackground = nullptr;
    genBackground();
    // No per-frame update: the clock steps once a second, so a puzzle at rest draws a frame a
    // second (a page asks for no animation frames in between).
    m_boardLayer = addChild(engine::CachedLayer::create());

    buildBackgrounds(director->getVisibleOrigin(), director->getVisibleSize());
    readLevelChoice();
    initRectLabelMap();
    generateGrid();
    startPuzzle();
    const GameScreenLayout layout = screenLayout();
    buildWordList(layout);
    buildLetterLabels();
    drawAllWords();
    buildControls(layout);
    schedule([this](float dt) { onTimerUpdate(dt); }, kTimerInterval, kTimerKey);
    listenForBackground();
    return true;
}

GameScreenLayout GameSceneNew::screenLayout() {
    const engine::Director* director = engine::Director::getInstance();
    return {director->getVisibleOrigin(), director->getVisibleSize()};
}

void GameSceneNew::listenForBackground() {
    // Bound to the screen, so only the running screen stores, and never once it is gone.
    auto listener = engine::EventListenerCustom::create(AppDelegate::kDidEnterBackgroundEvent,
                                                        [this](engine::EventCustom* /*event*/) { storePuzzle(); });
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
    }
}

engine::Node& GameSceneNew::boardLayer() {
    if (m_boardLayer != nullptr) {
        return *m_boardLayer;
    }
    return *this;
}

void GameSceneNew::buildBackgrounds(engine::Vec2 origin, engine::Size visible) {
    auto full = engine::Sprite::create(kBackgroundImage);
    const engine::Size picture = full->getContentSize();
    full->setScale(scaleFor(visible.width, picture.width), scaleFor(visible.height, picture.height));
    full->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    boardLayer().addChild(std::move(full));

    auto top = engine::Sprite::create(kBackgroundImage);
    top->setScale(scaleFor(visible.width, picture.width),
                  picture.height != 0.0f
                      ? static_cast<float>(kTopBackgroundHeightShare * static_cast<double>(visible.height) /
                                           static_cast<double>(picture.height))
                      : 1.0f);
    top->setPosition(origin.x + visible.width / 2.0f,
                     static_cast<float>(static_cast<double>(origin.y) +
                                        kTopBackgroundCentreShare * static_cast<double>(visible.height)));
    boardLayer().addChild(std::move(top));
}

void GameSceneNew::readLevelChoice() {
    levelMode = m_settings->getStringForKey(key(SettingsKeys::kLevelMode), key(SettingsKeys::kDefaultLevelMode));
    levelNumber = m_settings->getIntegerForKey(key(SettingsKeys::kLevelNumber), SettingsKeys::kDefaultLevelNumber);
    // A restart gets a full clock, which no time left stands for.
    const int secondsLeft = m_source == PuzzleSource::New
                                ? 0
                                : m_settings->getIntegerForKey(key(SettingsKeys::kCurrentLevelTime),
                                                               SettingsKeys::kDefaultCurrentLevelTime);
    if (secondsLeft < 1) {
        timerSeconds = 0.0f;
        timerMinutes = static_cast<float>(m_settings->getIntegerForKey(key(SettingsKeys::kCurrentLevelMaxTime),
                                                                       SettingsKeys::kDefaultCurrentLevelMaxTime));
    } else {
        // Whole minutes, and the seconds beyond them.
        const int wholeMinutes = secondsLeft / kSecondsPerMinute;
        timerMinutes = static_cast<float>(wholeMinutes);
        timerSeconds = static_cast<float>(secondsLeft % kSecondsPerMinute);
    }

    // The line count sizes the letter grid and the layout: a saved size outside the playable
    // sizes gives way to the player's choice, and that to the default, rather than allocating
    // without bound.
    const int savedGridRow = m_settings->getIntegerForKey(SettingsKeys::savedGridSize(levelNumber, levelMode),
                                                          SettingsKeys::kNoSavedGridSize);
    const int chosenGridRow =
        m_settings->getIntegerForKey(key(SettingsKeys::kGridSize), SettingsKeys::kDefaultGridSize);
    if (GridSizeModes::isValidGridRow(savedGridRow)) {
        gridRow = savedGridRow;
    } else {
        gridRow = GridSizeModes::gridRowOrDefault(chosenGridRow);
        const int unplayable = savedGridRow != SettingsKeys::kNoSavedGridSize ? savedGridRow : chosenGridRow;
        if (unplayable != gridRow) {
            engine::Log::write(kLogTag, "stored grid size " + std::to_string(unplayable) + " is not playable; using " +
                                            std::to_string(gridRow));
        }
    }
    gridColumn = gridRow;
}

void GameSceneNew::startPuzzle() {
    puzzleRestored = m_source == PuzzleSource::SavedOrNew && readPuzzleDataFromJson();
    if (puzzleRestored) {
        remainingWords = loadedWords;
        drawRectForAlreadyFoundWords();
        return;
    }
    const std::string category =
        m_settings->getStringForKey(key(SettingsKeys::kLevelCategory), key(SettingsKeys::kDefaultLevelCategory));
    readFromJson(key(WordListReader::kWordListFile), category);
    GridGeneratorNew generator;
    generator.populate(letterGrid, wordTable.wordsByLength, remainingWords, wordTable.minWordLength,
                       wordTable.maxWordLength, gridRow - 1, gridRow - 1);
    loadedWords.insert(loadedWords.end(), remainingWords.begin(), remainingWords.end());
    if (m_source == PuzzleSource::New) {
        // From now on this is the puzzle of the category and size; the old record must not
        // come back.
        writePuzzleDataToSettingsStore();
    }
}

float GameSceneNew::letterFontSize() const {
    // The platform's default size, unless the widest letter would not fit its cell (a 12 x 12
    // grid on a tall phone or in a landscape window); then all letters shrink alike.
    auto widest = engine::Label::create();
    widest->setString(kWidestLetter);
    const float defaultSize = widest->getSystemFontSize();
    const float width = widest->getContentSize().width;
    const float room = kLetterCellShare * (getCellSize() - kGridLineWidth);
    return width > room ? defaultSize * room / width : defaultSize;
}

void GameSceneNew::buildWordList(const GameScreenLayout& layout) {
    // Across the visible width (the grid's, unless a squarer or landscape screen narrows the
    // grid).
    auto wordsLabel = engine::Label::create();
    wordsLabel->setString(kAllWordsPlaceholder);
    wordsLabel->setAlignment(engine::TextAlignment::Center);
    wordsLabel->setWidth(layout.wordListWidth());
    wordsLabel->setPosition(layout.wordListPosition(ltPoint.y));
    allWordsLabel = boardLayer().addChild(std::move(wordsLabel));
}

void GameSceneNew::buildLetterLabels() {
    m_letterLabels.assign(static_cast<std::size_t>(gridRow - 1), {});
    const float fontSize = letterFontSize();
    for (int i = 0; i <= gridRow - 2; ++i) {
        for (int j = 0; j <= gridColumn - 2; ++j) {
            auto letter = engine::Label::create();
            letter->setSystemFontSize(fontSize);
            letter->setString(cellText(i, j));
            letter->setTextColor(kLetterColor);
            letter->setPosition(cellCentre(i, j));
            m_letterLabels[static_cast<std::size_t>(i)].push_back(boardLayer().addChild(std::move(letter)));
        }
    }
}

void GameSceneNew::buildControls(const GameScreenLayout& layout) {
    const float wordsY = allWordsLabel->getPositionY();
    const float wordsHeight = allWordsLabel->getBoundingBox().size.height;
    const GameScreenLayout::ControlRow row = layout.controlRow(ltPoint.y, wordsY, wordsHeight);

    auto timer = engine::Label::create();
    timer->setPosition(row.timerX, row.y);
    timerLabel = addChild(std::move(timer));

    hintWordObject.reset();
    hintWordObjectIndex = -1;
    if (!remainingWords.empty()) {
        hintWordObject = remainingWords.front();
        hintWordObjectIndex = 0;
    }

    auto hint = engine::Sprite::create(kUseHintsImage);
    if (readBalance() < kHintCost) {
        hint->setTexture(kGetMoreHintsImage);
    }
    const engine::Rect hintBox = hint->getBoundingBox();
    hint->setScale(scaleFor(row.buttonSize.width, hintBox.size.width),
                   scaleFor(row.buttonSize.height, hintBox.size.height));
    hint->setPosition(row.hintX, row.y);
    hintButton = addChild(std::move(hint));

    auto restart = engine::Sprite::create(kRestartImage);
    const engine::Rect restartBox = restart->getBoundingBox();
    restart->setScale(scaleFor(row.buttonSize.width, restartBox.size.width),
                      scaleFor(row.buttonSize.height, restartBox.size.height));
    restart->setPosition(row.restartX, row.y);
    restartButton = addChild(std::move(restart));

    const GameScreenLayout::CoinRow coinRow = layout.coinRow(wordsY, wordsHeight);
    auto icon = engine::Sprite::create(kCoinsImage);
    const engine::Size iconSize = icon->getContentSize();
    const float iconScaleX = scaleFor(GameScreenLayout::kCoinsIconWidth, iconSize.width);
    const float iconScaleY = scaleFor(coinRow.iconHeight, iconSize.height);
    icon->setScale(iconScaleX, iconScaleY);
    icon->setPosition(coinRow.iconX, coinRow.y);
    coinsIcon = addChild(std::move(icon));

    // The balance ends just left of the coin, however many digits it has.
    auto coins = engine::Label::create();
    coins->setString(std::to_string(readBalance()));
    coins->setScale(iconScaleX, iconScaleY);
    coins->setAnchorPoint({1.0f, 0.5f});
    coins->setPosition(coinsIcon->getBoundingBox().getMinX() - GameScreenLayout::kCoinsLabelGap, coinRow.y);
    coinsLabel = addChild(std::move(coins));
}

void GameSceneNew::fitWordList() {
    const float room = screenLayout().wordListRoom(ltPoint.y);
    // Each try sets the size; the last one tried is the one returned.
    static_cast<void>(GameScreenLayout::wordListFontSize([this, room](float size) {
        allWordsLabel->setSystemFontSize(size);
        return allWordsLabel->getContentSize().height <= room;
    }));
}

// --- Grid ----------------------------------------------------------------------------------

void GameSceneNew::initRectLabelMap() {
    letterGrid = makeEmptyLetterGrid(gridRow);
}

void GameSceneNew::generateGrid() {
    m_gridNode = boardLayer().addChild(engine::DrawNode::create(kGridLineWidth));
    const GameScreenLayout::Grid grid = screenLayout().grid();
    gridWidth = grid.gridWidth;
    lbPoint = grid.lbPoint;
    rbPoint = grid.rbPoint;
    ltPoint = grid.ltPoint;
    rtPoint = grid.rtPoint;
    m_gridNode->drawSolidPoly({lbPoint, rbPoint, rtPoint, ltPoint}, kBackdropColor);

    // n lines each way: the right and top edges get none.
    const int lines = gridColumn - 1;
    const float step = gridWidth / static_cast<float>(lines);
    for (int i = 0; i < lines; ++i) {
        const float x = lbPoint.x + static_cast<float>(i) * step;
        m_gridNode->drawLine({x, lbPoint.y}, {x, lbPoint.y + gridWidth}, kGridLineColor);
    }
    for (int i = 0; i < lines; ++i) {
        const float y = lbPoint.y + static_cast<float>(i) * step;
        m_gridNode->drawLine({lbPoint.x, y}, {lbPoint.x + gridWidth, y}, kGridLineColor);
    }

    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
    }
}

float GameSceneNew::getCellSize() const {
    return gridWidth / static_cast<float>(gridRow - 1);
}

engine::Vec2 GameSceneNew::cellCentre(int x, int y) const {
    return cells().centre(x, y);
}

BandGeometry::Cells GameSceneNew::cells() const {
    return {lbPoint, getCellSize()};
}

engine::Vec2 GameSceneNew::cellAt(engine::Vec2 point) const {
    const int column = toCell((point.x - lbPoint.x) / (gridWidth / static_cast<float>(gridRow - 1)));
    const int row = toCell((point.y - lbPoint.y) / (gridWidth / static_cast<float>(gridColumn - 1)));
    return cellPoint(column, row);
}

bool GameSceneNew::isOnGrid(engine::Vec2 point) const {
    return lbPoint.x <= point.x && point.x <= rbPoint.x && lbPoint.y <= point.y && point.y <= ltPoint.y;
}

const std::string& GameSceneNew::cellText(int x, int y) const {
    return letterGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// --- Puzzle data -----------------------------------------------------------------------------

void GameSceneNew::readFromJson(const std::string& fileName, const std::string& category) {
    const engine::AssetFiles* files = engine::Director::getInstance()->getAssetFiles();
    if (files == nullptr) {
        engine::Log::write(kLogTag, "no asset files; no words read");
        return;
    }
    WordListReader::readFromJson(*files, fileName, category, wordTable);
}

void GameSceneNew::removeSpaceFromString(std::string& text) {
    WordListReader::removeSpaceFromString(text);
}

std::string GameSceneNew::getWordVectorJsonString(const std::vector<WordObject>& words) {
    return PuzzleRecord::getWordVectorJsonString(words);
}

void GameSceneNew::writePuzzleDataToSettingsStore() {
    PuzzleRecord::writePuzzleDataToSettingsStore(*m_settings, levelNumber, levelMode, gridRow, timerMinutes,
                                                 timerSeconds, remainingWords, foundWords, letterGrid);
}

bool GameSceneNew::readPuzzleDataFromJson() {
    return PuzzleRecord::readPuzzleDataFromJson(*m_settings, levelNumber, levelMode, letterGrid, loadedWords,
                                                foundWords);
}

// --- Touches ---------------------------------------------------------------------------------

bool GameSceneNew::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Once the puzzle is handed on the screen is leaving: a touch before the next frame must not
    // pay for a second restart or store over what the next screen relies on.
    if (touchBegan || m_puzzleHandedOn) {
        return false;
    }
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (!isOnGrid(point)) {
        handleButtons(point);
        return false;
    }
    if (timerUp || gameFinished) {
        return false;
    }
    const engine::Vec2 cell = cellAt(point);
    const int x = toCell(cell.x);
    const int y = toCell(cell.y);
    if (x < 0 || y < 0 || x >= gridRow || y >= gridRow || cellText(x, y).empty()) {
        return false;
    }
    polyNodeVector.push_back(addChild(engine::DrawNode::create(kGridLineWidth)));
    touchedTileStartCoordinate = cell;
    drawOriginTile = cell;
    currentSelectedWord.clear();
    updateTextToTitleLabel(cellText(x, y), cell);
    touchBegan = true;
    return true;
}

void GameSceneNew::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    // Checked first: only a point on the grid has a cell index an int can hold.
    if (!isOnGrid(point)) {
        return;
    }
    const engine::Vec2 cell = cellAt(point);
    const int x = toCell(cell.x);
    const int y = toCell(cell.y);
    if (x < 0 || y < 0 || x > gridRow - 2 || y > gridRow - 2) {
        return;
    }
    if (cellText(x, y).empty()) {
        return;
    }
    drawRect(cell.x, cell.y);
    updateTextToTitleLabel(cellText(x, y), cell);
}

void GameSceneNew::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (!touchBegan) {
        return;
    }
    touchBegan = false;
    bool found = false;
    for (auto word = remainingWords.begin(); word != remainingWords.end(); ++word) {
        prevTouchPoint = cellPoint(0, 0);
        if (word->word == currentSelectedWord) {
            foundWords.push_back(*word);
            remainingWords.erase(word);
            drawAllWords();
            found = true;
            break;
        }
    }
    if (!found) {
        if (engine::DrawNode* band = rectPolyNode()) {
            band->clear();
            currentSelectedWord.clear();
        }
        SoundManager::getInstance()->playWrongEffect();
        return;
    }
    SoundManager::getInstance()->playClickEffect();
    if (!remainingWords.empty()) {
        hintWordObject = remainingWords.front();
        hintWordObjectIndex = 0;
    } else {
        hintWordObject.reset();
    }
    // The last word's record was stored by the completion already.
    storePuzzle();
}

void GameSceneNew::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (!touchBegan) {
        return;
    }
    // As a miss, silently: a band left behind would look like a found word.
    touchBegan = false;
    prevTouchPoint = cellPoint(0, 0);
    if (engine::DrawNode* band = rectPolyNode()) {
        band->clear();
    }
    currentSelectedWord.clear();
}

// --- Selection -------------------------------------------------------------------------------

namespace {

int sign(int value) {
    if (value > 0) {
        return 1;
    }
    return value < 0 ? -1 : 0;
}

} // namespace

std::string GameSceneNew::selectedLetters(engine::Vec2 start, engine::Vec2 end) const {
    const int sx = toCell(start.x);
    const int sy = toCell(start.y);
    const int tx = toCell(end.x);
    const int ty = toCell(end.y);
    const SelectionDirection direction = BandGeometry::classify(start, end);
    int steps = 0;
    int dx = 0;
    int dy = 0;
    if (direction == Vertical) {
        steps = std::abs(ty - sy);
        dy = sy < ty ? 1 : -1;
    } else if (direction == Horizontal) {
        steps = std::abs(tx - sx);
        dx = sx < tx ? 1 : -1;
    } else if (std::abs(sx - tx) == std::abs(sy - ty)) {
        steps = std::abs(tx - sx);
        dx = sign(tx - sx);
        dy = sign(ty - sy);
    } else {
        // On no straight line through the start.
        return "";
    }
    std::string letters;
    for (int i = 0; i <= steps; ++i) {
        letters += cellText(sx + i * dx, sy + i * dy);
    }
    return letters;
}

void GameSceneNew::updateTextToTitleLabel(const std::string& /*letter*/, engine::Vec2 cell) {
    const std::string existing = currentSelectedWord;
    currentSelectedWord = selectedLetters(touchedTileStartCoordinate, cell);
    // Shortening stands only while it stays part of the line already selected.
    if (!existing.empty() && currentSelectedWord.size() < existing.size()) {
        if (currentSelectedWord.empty() || existing.find(currentSelectedWord) == std::string::npos) {
            currentSelectedWord = existing;
        }
    }
}

void GameSceneNew::drawRect(float x, float y) {
    engine::DrawNode* band = rectPolyNode();
    if (band != nullptr) {
        band->clear();
    }
    const BandGeometry::Snap snap = BandGeometry::snap(touchedTileStartCoordinate, {x, y}, prevTouchPoint);
    selectionDirection = snap.direction;
    computeCorners(snap.rule, snap.end);
    if (band != nullptr) {
        drawBand(band, kBandColor);
    }
    prevTouchPoint = snap.end;
}

void GameSceneNew::computeCorners(SelectionDirection rule, engine::Vec2 endCell) {
    const int x = toCell(endCell.x);
    const int y = toCell(endCell.y);
    switch (rule) {
    case Vertical:
        drawVerticalRect(x, y);
        break;
    case Horizontal:
        drawHorizontalRect(x, y);
        break;
    case DiagonalRight:
        drawDiagonalRightRect(x, y);
        break;
    case DiagonalLeft:
        drawDiagonalLeftRect(x, y);
        break;
    }
}

void GameSceneNew::drawBand(engine::DrawNode* node, engine::Color4F fill) const {
    const std::vector<engine::Vec2> corners{p1, p2, p4, p3};
    node->drawSolidPoly(corners, fill);
    node->drawPoly(corners, true, kBandOutlineColor);
}

engine::DrawNode* GameSceneNew::rectPolyNode() const {
    return polyNodeVector.empty() ? nullptr : polyNodeVector.back();
}

void GameSceneNew::setCorners(const BandGeometry::Corners& corners) {
    p1 = corners.p1;
    p2 = corners.p2;
    p3 = corners.p3;
    p4 = corners.p4;
}

void GameSceneNew::drawVerticalRect(int x, int y) {
    setCorners(BandGeometry::vertical(cells(), drawOriginTile, x, y));
}

void GameSceneNew::drawHorizontalRect(int x, int y) {
    setCorners(BandGeometry::horizontal(cells(), drawOriginTile, x, y));
}

void GameSceneNew::drawDiagonalRightRect(int x, int y) {
    setCorners(BandGeometry::diagonalRight(cells(), drawOriginTile, x, y));
}

void GameSceneNew::drawDiagonalLeftRect(int x, int y) {
    setCorners(BandGeometry::diagonalLeft(cells(), drawOriginTile, x, y));
}

// --- Buttons, coins, hints -------------------------------------------------------------------

int GameSceneNew::readBalance() const {
    return m_settings->getIntegerForKey(key(SettingsKeys::kTotalCoins), SettingsKeys::kDefaultTotalCoins);
}

void GameSceneNew::handleButtons(engine::Vec2 point) {
    if (restartButton != nullptr && restartButton->getBoundingBox().containsPoint(point)) {
        SoundManager::getInstance()->playHintEffect();
        const int balance = readBalance();
        if (balance >= kRestartCost) {
            restartPuzzle(balance);
        } else {
            showShopPopup();
        }
        return;
    }
    if (hintButton != nullptr && hintButton->getBoundingBox().containsPoint(point)) {
        SoundManager::getInstance()->playHintEffect();
        const int balance = readBalance();
        if (balance >= kHintCost) {
            updateCoins(balance - kHintCost);
            scheduleHint();
        } else {
            hintButton->setTexture(kGetMoreHintsImage);
            showShopPopup();
        }
    }
}

void GameSceneNew::restartPuzzle(int balance) {
    // The coins and the new puzzle are stored together: a kill between them would take the
    // coins and bring the old puzzle back.
    const engine::SettingsBatch batch(*m_settings);
    updateCoins(balance - kRestartCost);
    m_puzzleHandedOn = true;
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kRestartFadeSeconds, createRestartScene()));
}

void GameSceneNew::scheduleHint() {
    // Each paid hint gets its own step, so two quick taps show two letters.
    const std::string hintKey = kHintKeyPrefix + std::to_string(m_hintRequests++);
    scheduleOnce([this](float dt) { displayHintTile(dt); }, kHintDelay, hintKey);
}

void GameSceneNew::showShopPopup() {
    auto popup = ShoppingPopup::create();
    if (!popup) {
        return;
    }
    const engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    popup->setAnchorPoint({0.5f, 0.5f});
    popup->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        auto listener =
            engine::EventListenerCustom::create(ShoppingPopup::kShoppingPopupClosedEvent,
                                                [this](engine::EventCustom* event) { shoppingPopupClosed(event); });
        m_shopClosedListeners.push_back(dispatcher->addEventListenerWithFixedPriority(std::move(listener), 1));
    }
    addChild(std::move(popup), Popup::kZOrder);
    timerPaused = true;
}

void GameSceneNew::shoppingPopupClosed(engine::EventCustom* /*event*/) {
    const int balance = readBalance();
    timerPaused = false;
    updateCoins(balance);
}

void GameSceneNew::updateCoins(int n) {
    if (n < 0) {
        return;
    }
    m_settings->setIntegerForKey(key(SettingsKeys::kTotalCoins), n);
    if (coinsLabel != nullptr) {
        coinsLabel->setString(std::to_string(n));
    }
}

void GameSceneNew::displayHintTile(float /*dt*/) {
    const int letters = hintWordObject ? static_cast<int>(hintWordObject->word.size()) : 0;
    // A word that does not lie on the grid (a record edited outside the game) has no letter to show.
    const std::optional<WordSpan> span =
        hintWordObject ? WordSpan::onPuzzle(*hintWordObject, gridRow - 1) : std::nullopt;
    if (span && hintWordObjectIndex >= 0 && hintWordObjectIndex < letters) {
        const float cell = getCellSize();
        const engine::Vec2 start = cellCentre(span->x, span->y);
        const float along = static_cast<float>(hintWordObjectIndex) * cell;
        const engine::Vec2 place{start.x + static_cast<float>(span->step.dx) * along,
                                 start.y + static_cast<float>(span->step.dy) * along};
        ++hintWordObjectIndex;
        if (hintTile != nullptr) {
            hintTile->removeFromParent();
            hintTile = nullptr;
        }
        auto tile = engine::Sprite::create(kHintTileImage);
        const engine::Size picture = tile->getContentSize();
        tile->setScale(scaleFor(cell, picture.width), scaleFor(cell, picture.height));
        tile->setOpacity(kHintTileOpacity);
        tile->setPosition(place);
        hintTile = addChild(std::move(tile));
    }
    if (!isScheduled(kFlashKey)) {
        schedule([this](float dt) { flashHintTile(dt); }, kHintFlashInterval, kFlashKey);
    }
    if (hintWordObject && hintWordObjectIndex == letters) {
        hintWordObjectIndex = 0;
    }
}

void GameSceneNew::flashHintTile(float /*dt*/) {
    if (hintTile != nullptr) {
        hintTile->removeFromParent();
        hintTile = nullptr;
    }
}

void GameSceneNew::onTimerUpdate(float /*dt*/) {
    if (timerSeconds == 0.0f) {
        if (timerMinutes != 0.0f) {
            timerUp = false;
            timerMinutes -= 1.0f;
            timerSeconds = static_cast<float>(kSecondsPerMinute);
        } else {
            timerUp = true;
        }
    }
    if (!timerUp && !timerPaused) {
        timerSeconds -= 1.0f;
    }
    if (allWordsLabel != nullptr && !allWordsLabel->getString().empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(timerMinutes), static_cast<int>(timerSeconds));
        timerLabel->setString(text);
    }
}

// --- Word list, completion, leaving ----------------------------------------------------------

void GameSceneNew::drawAllWords() {
    allWordsLabel->setString("");
    std::string text;
    for (const WordObject& word : remainingWords) {
        text += " ";
        text += word.word;
    }
    allWordsLabel->setString(text);
    fitWordList();
    if (text.empty()) {
        completePuzzle();
    }
}

void GameSceneNew::completePuzzle() {
    writePuzzleDataToSettingsStore();
    m_puzzleHandedOn = true;
    gameFinished = true;
    if (isRunning()) {
        showResultScreen();
    } else {
        // Finished during the set-up: the scene that is bringing this screen in would override
        // a change made now, so it waits until the screen is on.
        m_resultPending = true;
    }
}

void GameSceneNew::showResultScreen() {
    m_resultPending = false;
    engine::Director::getInstance()->replaceScene(ResultScreen::createScene());
}

void GameSceneNew::onEnterTransitionDidFinish() {
    LayerColor::onEnterTransitionDidFinish();
    if (m_resultPending) {
        showResultScreen();
    }
}

void GameSceneNew::drawRectForAlreadyFoundWords() {
    for (const WordObject& word : foundWords) {
        // A word that does not lie on the grid (a record edited outside the game) gets no band.
        const std::optional<WordSpan> span = WordSpan::onPuzzle(word, gridRow - 1);
        if (!span) {
            continue;
        }
        drawOriginTile = cellPoint(span->x, span->y);
        computeCorners(BandGeometry::ruleForStep(span->step), cellPoint(span->lastX(), span->lastY()));
        engine::DrawNode* node = boardLayer().addChild(engine::DrawNode::create(kGridLineWidth));
        drawBand(node, kRestoredBandColor);
        m_restoredBands.push_back(node);
    }
}

void GameSceneNew::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back || m_puzzleHandedOn) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    writePuzzleDataToSettingsStore();
    m_puzzleHandedOn = true;
    engine::Director::getInstance()->replaceScene(LevelSelector::createScene());
}

void GameSceneNew::storePuzzle() {
    if (!m_puzzleHandedOn) {
        writePuzzleDataToSettingsStore();
    }
}

// --- Striped background ----------------------------------------------------------------------

void GameSceneNew::genBackground() {
    if (stripedBackground != nullptr) {
        stripedBackground->removeFromParent();
        stripedBackground = nullptr;
    }
    m_stripeCount = StripePainter::stripeCountFor(RandomSource::processSource().nextRandomValue());
    auto sprite = stripedSpriteWithColor1(kStripeBackgroundColor, kStripeColor, StripePainter::kTextureSize,
                                          StripePainter::kTextureSize, m_stripeCount);
    if (!sprite) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    sprite->setPosition(window.width / 2.0f, window.height / 2.0f);
    // Edges always clamp; linear sampling both ways.
    sprite->setFilter(engine::Texture::Filter::Linear);
    stripedBackground = addChild(std::move(sprite));
}

std::unique_ptr<engine::Sprite> GameSceneNew::stripedSpriteWithColor1(engine::Color4F backgroundColor,
                                                                      engine::Color4F stripeColor, float textureWidth,
                                                                      float textureHeight, int stripes) {
    // The screen owns the step; the renderer runs it when it next draws.
    stripeRenderCommand = [stripeColor, textureWidth, textureHeight, stripes](engine::CustomDrawContext& context) {
        DrawStripes(context, stripeColor, textureWidth, textureHeight, stripes);
    };
    return StripePainter(stripeColor, textureWidth, textureHeight, stripes).paint(backgroundColor, stripeRenderCommand);
}

void GameSceneNew::DrawStripes(engine::CustomDrawContext& context, engine::Color4F stripeColor, float textureWidth,
                               float textureHeight, int stripes) {
    StripePainter(stripeColor, textureWidth, textureHeight, stripes).draw(context);
}

// --- Read access -----------------------------------------------------------------------------

GameSceneNew::Snapshot GameSceneNew::snapshot() const {
    Snapshot shot;
    shot.gridRow = gridRow;
    shot.gridColumn = gridColumn;
    shot.gridWidth = gridWidth;
    shot.levelNumber = levelNumber;
    shot.levelMode = levelMode;
    shot.lbPoint = lbPoint;
    shot.rbPoint = rbPoint;
    shot.ltPoint = ltPoint;
    shot.rtPoint = rtPoint;
    shot.letterGrid = letterGrid;
    shot.wordTable = wordTable;
    shot.remainingWords = remainingWords;
    shot.foundWords = foundWords;
    shot.loadedWords = loadedWords;
    shot.currentSelectedWord = currentSelectedWord;
    shot.selectionDirection = selectionDirection;
    shot.p1 = p1;
    shot.p2 = p2;
    shot.p3 = p3;
    shot.p4 = p4;
    shot.touchedTileStartCoordinate = touchedTileStartCoordinate;
    shot.drawOriginTile = drawOriginTile;
    shot.prevTouchPoint = prevTouchPoint;
    shot.polyNodeVector = polyNodeVector;
    shot.restoredBands = m_restoredBands;
    shot.gridNode = m_gridNode;
    shot.hintWordObject = hintWordObject;
    shot.hintWordObjectIndex = hintWordObjectIndex;
    shot.hintTile = hintTile;
    shot.timerMinutes = timerMinutes;
    shot.timerSeconds = timerSeconds;
    shot.touchBegan = touchBegan;
    shot.timerUp = timerUp;
    shot.timerPaused = timerPaused;
    shot.gameFinished = gameFinished;
    shot.puzzleRestored = puzzleRestored;
    shot.allWordsLabel = allWordsLabel;
    shot.timerLabel = timerLabel;
    shot.hintButton = hintButton;
    shot.restartButton = restartButton;
    shot.coinsIcon = coinsIcon;
    shot.coinsLabel = coinsLabel;
    shot.letterLabels = m_letterLabels;
    shot.stripedBackground = stripedBackground;
    shot.stripeCount = m_stripeCount;
    return shot;
}

engine::Label* GameSceneNew::Snapshot::letterLabel(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(letterLabels.size())) {
        return nullptr;
    }
    const auto& column = letterLabels[static_cast<std::size_t>(x)];
    return y < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(y)] : nullptr;
}
