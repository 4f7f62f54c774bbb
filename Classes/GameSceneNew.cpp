#include "GameSceneNew.hpp"

#include "AccessibleGrid.hpp"
#include "AppDelegate.hpp"
#include "Countdown.hpp"
#include "DailyCalendarScreen.hpp"
#include "DailyPuzzle.hpp"
#include "DailyRecord.hpp"
#include "DailyResultScreen.hpp"
#include "GameAlert.hpp"
#include "GameScreenAccess.hpp"
#include "GameScreenLayout.hpp"
#include "Glossary.hpp"
#include "HomeSceneNew.hpp"
#include "LevelChoice.hpp"
#include "LevelSelector.hpp"
#include "PlayOptions.hpp"
#include "PlayerStats.hpp"
#include "Popup.hpp"
#include "PuzzleRecord.hpp"
#include "RandomSource.hpp"
#include "ResultScreen.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "ShoppingPopup.hpp"
#include "SoundManager.hpp"
#include "Stage.hpp"
#include "Stopwatch.hpp"
#include "StripePainter.hpp"
#include "Today.hpp"
#include "Wallet.hpp"
#include "WordListReader.hpp"
#include "WordSpan.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/input/EventListenerCustom.hpp"
#include "engine/input/EventListenerTouchOneByOne.hpp"
#include "engine/platform/Accessibility.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/CachedLayer.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr const char* kLogTag = "GAME";

constexpr float kTimerInterval = 1.0f;
constexpr float kHintDelay = 0.1f;
constexpr float kHintFlashInterval = 0.8f;
constexpr float kRestartFadeSeconds = 0.5f;
// The record is stored at least this often while the clock runs, so a game killed meanwhile
// gives back at most this much time.
constexpr int kClockStoreTicks = 5;

constexpr const char* kTimeUpText = "Time's up!";
// The marked letter and the keyboard's cursor, over the bands and under the popups.
constexpr int kPointerZOrder = 10;
constexpr const char* kPointerName = "pointer";
constexpr float kMarkInset = 2.0f;
constexpr engine::Color4F kNoFill{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color4F kCursorOuter{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color4F kCursorInner{1.0f, 0.85f, 0.0f, 1.0f};
constexpr float kCursorOuterWidth = 3.0f;
constexpr float kCursorInnerWidth = 2.0f;
constexpr float kTimeUpAlertSeconds = 2.0f;

const char* const kTimerKey = "onTimerUpdate";
const char* const kFlashKey = "flashHintTile";
const char* const kHintKeyPrefix = "displayHintTile-";
const char* const kLongPressKey = "meaningLongPress";
const char* const kCloseMeaningKey = "closeMeaning";

int toCell(float value) {
    return static_cast<int>(value);
}

engine::Vec2 cellPoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::unique_ptr<engine::Scene> sceneOf(std::unique_ptr<GameSceneNew> screen) {
    auto scene = engine::Scene::create();
    if (scene) {
        scene->addChild(std::move(screen));
    }
    return scene;
}

} // namespace

// --- Creation ------------------------------------------------------------------------------

std::unique_ptr<engine::Scene> GameSceneNew::createScene() {
    return sceneOf(create());
}

// A restart ignores the stored puzzle and the time left. Once set-up has succeeded, the new
// puzzle's record is already written, because startPuzzle stores it within init.
std::unique_ptr<engine::Scene> GameSceneNew::createRestartScene() {
    return sceneOf(create(PuzzleSource::New));
}

std::unique_ptr<engine::Scene> GameSceneNew::createDailyScene() {
    return sceneOf(create(PuzzleSource::SavedOrNew, PuzzleKind::Daily));
}

std::unique_ptr<GameSceneNew> GameSceneNew::create(PuzzleSource source, PuzzleKind kind) {
    auto screen = std::make_unique<GameSceneNew>(source, kind);
    if (!screen->init()) {
        return nullptr;
    }
    return screen;
}

GameSceneNew::GameSceneNew(PuzzleSource source, PuzzleKind kind) : m_source(source), m_kind(kind) {}

GameSceneNew::~GameSceneNew() {
    // The shop listeners were added with a fixed priority, not bound to this node, and their
    // callbacks capture this screen. Left registered, they would call into a destroyed object the
    // next time a shop popup closes.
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
    m_settings = Stage::settings();
    if (m_settings == nullptr) {
        engine::Log::write(kLogTag, "no settings store; the game screen cannot start");
        return false;
    }
    m_options = PlayOptions::current();
    m_theme = Theme(m_options);
    SoundManager::getInstance()->playStartGameEffect();
    setKeyboardEnabled(true);
    stripedBackground = nullptr;
    genBackground();
    // No per-frame update: the clock steps once a second, so a puzzle at rest draws a frame a
    // second (a page asks for no animation frames in between).
    m_boardLayer = addChild(engine::CachedLayer::create());

    const Stage::Area visible = Stage::visibleArea();
    m_background = boardLayer().addChild(GameScreenParts::makeBackground(visible.origin, visible.size));
    m_background->setColor(m_theme.pictureTint());
    m_topBackground = boardLayer().addChild(GameScreenParts::makeTopBackground(visible.origin, visible.size));
    m_topBackground->setColor(m_theme.pictureTint());
    readLevelChoice();
    initRectLabelMap();
    generateGrid();
    startPuzzle();
    const GameScreenLayout layout = screenLayout();
    allWordsLabel = boardLayer().addChild(GameScreenParts::makeWordList(layout, layout.header(layout.grid())));
    buildLetterLabels();
    drawAllWords();
    buildControls(layout);
    m_pointer = GridPointer(m_puzzle.cellsPerSide());
    buildAccess();
    schedule([this](float dt) { onTimerUpdate(dt); }, kTimerInterval, kTimerKey);
    listenForBackground();
    // What was built in place is placed once more by the one layout a turn runs too.
    this->layout();
    return true;
}

void GameSceneNew::layout() {
    const Stage::Area visible = Stage::visibleArea();
    GameScreenParts::placeBackground(*m_background, visible.origin, visible.size);
    GameScreenParts::placeTopBackground(*m_topBackground, visible.origin, visible.size);
    const GameScreenLayout layout = screenLayout();
    const GameScreenLayout::Grid grid = layout.grid();
    setGrid(grid);
    GameScreenParts::drawGrid(*m_gridNode, grid, m_puzzle.cellsPerSide(), m_theme);
    placeLetters();
    repaintBands();
    placeHintTile();
    GameScreenParts::placeWordList(*allWordsLabel, layout, layout.header(grid));
    fitWordList();
    placeControls(layout);
    // What the keyboard and a screen reader are shown goes with the cells.
    placeAccess();
    if (m_markNode != nullptr) {
        showPointer();
    }
}

void GameSceneNew::onViewChanged() {
    LayerColor::onViewChanged();
    layout();
}

void GameSceneNew::setGrid(const GameScreenLayout::Grid& grid) {
    gridWidth = grid.gridWidth;
    lbPoint = grid.lbPoint;
    rbPoint = grid.rbPoint;
    ltPoint = grid.ltPoint;
    rtPoint = grid.rtPoint;
}

GameScreenLayout GameSceneNew::screenLayout() {
    const Stage::Area visible = Stage::visibleArea();
    return {visible.origin, visible.size};
}

void GameSceneNew::listenForBackground() {
    // Bound to the screen, so only the running screen stores, and never once it is gone.
    auto listener = engine::EventListenerCustom::create(AppDelegate::kDidEnterBackgroundEvent,
                                                        [this](engine::EventCustom* /*event*/) { storePuzzle(); });
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        dispatcher->addEventListenerWithSceneGraphPriority(std::move(listener), this);
    }
}

// The board layer takes the backgrounds, grid, word list, letters and restored bands. The bands of
// the current game, the hint tile and the controls are added to the screen itself, so adding or
// removing them leaves the layer's children as they are.
engine::Node& GameSceneNew::boardLayer() {
    if (m_boardLayer != nullptr) {
        return *m_boardLayer;
    }
    return *this;
}

void GameSceneNew::readLevelChoice() {
    const bool fullClock = m_source == PuzzleSource::New;
    LevelChoice choice;
    if (m_kind == PuzzleKind::Daily) {
        const std::optional<CalendarDate> named =
            CalendarDate::parse(m_settings->getStringForKey(std::string(SettingsKeys::kDailyDate), ""));
        m_dailyDate = named.value_or(Today::getInstance()->date());
        choice = LevelChoice::forDaily(*m_settings, m_dailyDate, fullClock);
        m_recordKeys = PuzzleRecord::Keys::forDaily(m_dailyDate.text());
    } else {
        choice = LevelChoice::read(*m_settings, fullClock);
        m_recordKeys = PuzzleRecord::Keys::forLevel(choice.levelNumber, choice.levelMode);
    }
    levelNumber = choice.levelNumber;
    levelMode = std::move(choice.levelMode);
    m_fullClockMinutes = choice.fullMinutes;
    m_puzzle = Puzzle(choice.gridRow, choice.countdown);
}

void GameSceneNew::startPuzzle() {
    if (m_source == PuzzleSource::SavedOrNew && readPuzzleDataFromJson()) {
        // A finished daily stays finished: one puzzle a day, which goes on to its result to be
        // shared again.
        if (!m_puzzle.gameFinished() || m_kind == PuzzleKind::Daily) {
            takeRelaxedClock();
            drawRectForAlreadyFoundWords();
            return;
        }
        // A finished grid is played again: a new puzzle with a full clock. Its record stays
        // until the new puzzle is stored (a word found, the back key, the background).
        m_puzzle = Puzzle(m_puzzle.gridRow(), LevelChoice::read(*m_settings, true).countdown);
    }
    if (m_kind == PuzzleKind::Daily) {
        // The day's own words and draws: every player's puzzle of that date is this one.
        const DailyPuzzle::Choice daily = DailyPuzzle::forDate(m_dailyDate);
        readFromJson(std::string(WordListReader::kWordListFile), daily.category);
        DailyPuzzle::generate(daily, wordTable, m_puzzle);
    } else {
        const std::string category = m_settings->getStringForKey(std::string(SettingsKeys::kLevelCategory),
                                                                 std::string(SettingsKeys::kDefaultLevelCategory));
        readFromJson(std::string(WordListReader::kWordListFile), category);
        m_puzzle.generate(wordTable, RandomSource::processSource());
    }
    takeRelaxedClock();
    // Counted with its first record, so a puzzle that never reached the store is never counted.
    m_startUncounted = true;
    if (m_source == PuzzleSource::New) {
        // From now on this is the puzzle of the category and size; the old record must not
        // come back.
        writePuzzleDataToSettingsStore();
    }
}

void GameSceneNew::takeRelaxedClock() {
    if (m_options.relaxed()) {
        m_puzzle.playRelaxed(
            Stopwatch(m_puzzle.puzzleRestored() ? Puzzle::storedElapsed(*m_settings, m_recordKeys) : 0));
    }
}

void GameSceneNew::buildLetterLabels() {
    const float fontSize = GameScreenParts::letterFontSize(getCellSize(), m_theme.isLargeText());
    for (int i = 0; i < m_puzzle.cellsPerSide(); ++i) {
        for (int j = 0; j < m_puzzle.cellsPerSide(); ++j) {
            m_letters.push_back(boardLayer().addChild(
                GameScreenParts::makeLetter(m_puzzle.letterAt(i, j), fontSize, cellCentre(i, j), m_theme)));
        }
    }
}

void GameSceneNew::placeLetters() {
    const float fontSize = GameScreenParts::letterFontSize(getCellSize(), m_theme.isLargeText());
    const int side = m_puzzle.cellsPerSide();
    for (std::size_t index = 0; index < m_letters.size(); ++index) {
        const int i = static_cast<int>(index) / side;
        const int j = static_cast<int>(index) % side;
        GameScreenParts::placeLetter(*m_letters[index], fontSize, cellCentre(i, j));
    }
}

std::pair<GameScreenLayout::ControlRow, GameScreenLayout::CoinRow>
GameSceneNew::controlRows(const GameScreenLayout& layout) const {
    const GameScreenLayout::Header header = layout.header(layout.grid());
    const float wordsY = allWordsLabel->getPositionY();
    const float wordsHeight = allWordsLabel->getBoundingBox().size.height;
    return {layout.controlRow(header, wordsY, wordsHeight), layout.coinRow(header, wordsY, wordsHeight)};
}

void GameSceneNew::buildControls(const GameScreenLayout& layout) {
    const auto [row, coinRow] = controlRows(layout);
    timerLabel = addChild(GameScreenParts::makeTimer(row, m_theme.textScale()));
    // From the first frame, not a second later.
    showCountdown();
    hintButton = addChild(GameScreenParts::makeHintButton(readBalance() >= kHintCost, row));
    restartButton = addChild(GameScreenParts::makeRestartButton(row));
    coinsIcon = addChild(GameScreenParts::makeCoinsIcon(coinRow));
    coinsLabel = addChild(GameScreenParts::makeCoinsLabel(readBalance(), *coinsIcon, coinRow, m_theme.textScale()));
}

void GameSceneNew::placeControls(const GameScreenLayout& layout) {
    const auto [row, coinRow] = controlRows(layout);
    GameScreenParts::placeTimer(*timerLabel, row, m_theme.textScale());
    GameScreenParts::placeButton(*hintButton, row, row.hintX);
    GameScreenParts::placeButton(*restartButton, row, row.restartX);
    GameScreenParts::placeCoinsIcon(*coinsIcon, coinRow);
    GameScreenParts::placeCoinsLabel(*coinsLabel, *coinsIcon, coinRow);
}

void GameSceneNew::placeHintTile() {
    if (hintTile == nullptr || !m_hintCell) {
        return;
    }
    // As displayHintTile places it: from the word's first cell, a whole cell per step.
    const float cell = getCellSize();
    const engine::Vec2 start = cellCentre(m_hintCell->x, m_hintCell->y);
    const float along = static_cast<float>(m_hintCell->index) * cell;
    GameScreenParts::placeHintTile(
        *hintTile, cell,
        {start.x + static_cast<float>(m_hintCell->dx) * along, start.y + static_cast<float>(m_hintCell->dy) * along});
}

void GameSceneNew::repaintBands() {
    for (const PaintedBand& band : m_bands) {
        if (band.painted) {
            band.node->clear();
            GameScreenParts::paintBand(*band.node, cornersFor(band.rule, band.origin, band.end), band.style);
        }
    }
}

GameSceneNew::PaintedBand* GameSceneNew::dragBand() {
    engine::DrawNode* node = rectPolyNode();
    return node != nullptr && !m_bands.empty() && m_bands.back().node == node ? &m_bands.back() : nullptr;
}

void GameSceneNew::fitWordList() {
    const GameScreenLayout layout = screenLayout();
    const float room = layout.wordListRoom(layout.header(layout.grid()));
    // Each try sets the size; the last one tried is the one returned.
    static_cast<void>(GameScreenLayout::wordListFontSize(
        [this, room](float size) {
            allWordsLabel->setSystemFontSize(size);
            return allWordsLabel->getContentSize().height <= room;
        },
        m_theme.textScale()));
}

// --- Grid ----------------------------------------------------------------------------------

void GameSceneNew::initRectLabelMap() {
    m_puzzle = Puzzle(m_puzzle.gridRow(), m_puzzle.countdown());
}

void GameSceneNew::generateGrid() {
    const GameScreenLayout::Grid grid = screenLayout().grid();
    setGrid(grid);
    m_gridNode = boardLayer().addChild(GameScreenParts::makeGrid(grid, m_puzzle.cellsPerSide(), m_theme));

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
    return gridWidth / static_cast<float>(m_puzzle.gridRow() - 1);
}

engine::Vec2 GameSceneNew::cellCentre(int x, int y) const {
    return cells().centre(x, y);
}

BandGeometry::Cells GameSceneNew::cells() const {
    return {lbPoint, getCellSize()};
}

engine::Vec2 GameSceneNew::cellAt(engine::Vec2 point) const {
    // The grid is square: gridColumn is gridRow.
    const auto lines = static_cast<float>(m_puzzle.gridRow() - 1);
    const int column = toCell((point.x - lbPoint.x) / (gridWidth / lines));
    const int row = toCell((point.y - lbPoint.y) / (gridWidth / lines));
    return cellPoint(column, row);
}

// All four edges count as inside. A point exactly on the right or top edge therefore has index
// gridRow - 1, one past the last lettered cell, and the touch handlers have to deal with that
// themselves.
bool GameSceneNew::isOnGrid(engine::Vec2 point) const {
    return lbPoint.x <= point.x && point.x <= rbPoint.x && lbPoint.y <= point.y && point.y <= ltPoint.y;
}

// --- Puzzle data -----------------------------------------------------------------------------

void GameSceneNew::readFromJson(const std::string& fileName, const std::string& category) {
    const engine::AssetFiles* files = Stage::assetFiles();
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
    const engine::SettingsBatch batch(*m_settings);
    m_ticksSinceStored = 0;
    if (m_startUncounted) {
        PlayerStats::recordPuzzleStarted(*m_settings);
        m_startUncounted = false;
    }
    m_puzzle.store(*m_settings, m_recordKeys);
}

bool GameSceneNew::readPuzzleDataFromJson() {
    return m_puzzle.restore(*m_settings, m_recordKeys);
}

// --- Touches ---------------------------------------------------------------------------------

bool GameSceneNew::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Once the puzzle is handed on the screen is leaving: a touch before the next frame must not
    // pay for a second restart or store over what the next screen relies on.
    if (m_puzzle.touchBegan() || m_puzzleHandedOn) {
        return false;
    }
    // A card on show takes the next touch, wherever it lands, only to close: a tap meant to
    // dismiss it must not buy a hint or start a drag.
    if (m_meaningCard != nullptr) {
        closeMeaning();
        m_touchClosesCard = true;
        return true;
    }
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    if (!isOnGrid(point)) {
        handleButtons(point);
        return false;
    }
    const engine::Vec2 cell = cellAt(point);
    std::optional<WordObject> foundWord = m_puzzle.foundWordAt(cell);
    const bool onBand = foundWord.has_value();
    m_press.begin(point, std::move(foundWord), cell);
    if (onBand && tapSelects()) {
        scheduleOnce([this](float dt) { onLongPress(dt); }, TouchPress::kLongPressSeconds, kLongPressKey);
    }
    if (!m_puzzle.beginSelection(cell)) {
        // No drag may start (the clock ran out, say), but a found band still tells its meaning.
        if (!onBand) {
            m_press.end();
            unschedule(kLongPressKey);
        }
        return onBand;
    }
    engine::DrawNode* band = addChild(GameScreenParts::makeBand());
    polyNodeVector.push_back(band);
    m_bands.push_back({band, cell, Vertical, cell, GameScreenParts::selectionStyle(m_theme), false});
    drawOriginTile = cell;
    return true;
}

void GameSceneNew::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (m_touchClosesCard) {
        return;
    }
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    m_press.move(point);
    if (!m_press.isPress()) {
        unschedule(kLongPressKey);
    }
    if (!m_puzzle.touchBegan()) {
        return;
    }
    // The finger in cells from the grid's corner, wherever it is: off the grid the band still
    // follows it along its line, to the grid's edge.
    const float cell = getCellSize();
    if (cell > 0.0f) {
        drawRect((point.x - lbPoint.x) / cell, (point.y - lbPoint.y) / cell);
    }
}

void GameSceneNew::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (m_touchClosesCard) {
        m_touchClosesCard = false;
        return;
    }
    unschedule(kLongPressKey);
    // A touch that stayed put on a found band asks for its meaning (a long press asked already).
    const bool tapOnBand = m_press.isPress() && m_press.pressedWord().has_value() && !tapSelects();
    const std::optional<WordObject> pressedWord = m_press.pressedWord();
    const engine::Vec2 pressedCell = m_press.cell();
    m_press.end();
    if (!m_puzzle.touchBegan()) {
        if (tapOnBand) {
            showMeaning(*pressedWord, pressedCell);
        }
        return;
    }
    if (tapSelects() && m_puzzle.currentSelectedWord().size() <= 1) {
        // With tap to select a touch that never left its letter is a tap on it.
        const engine::Vec2 cell = m_puzzle.touchedTileStartCoordinate();
        m_puzzle.cancelSelection();
        if (engine::DrawNode* band = rectPolyNode()) {
            band->clear();
        }
        handleTap(cell);
        return;
    }
    const std::optional<WordObject> found = m_puzzle.endSelection();
    if (!found) {
        if (engine::DrawNode* band = rectPolyNode()) {
            band->clear();
        }
        if (PaintedBand* painted = dragBand()) {
            painted->painted = false;
        }
        if (tapOnBand) {
            showMeaning(*pressedWord, pressedCell);
        } else {
            SoundManager::getInstance()->playWrongEffect();
        }
        return;
    }
    // A drag chose the word: a letter marked for tap to select has no more meaning.
    m_pointer.clearMark();
    showPointer();
    wordFound(*found, rectPolyNode());
}

void GameSceneNew::wordFound(const WordObject& word, engine::DrawNode* band) {
    // A found word's band takes its colour among the found ones (red in the game's own look).
    if (band != nullptr) {
        band->clear();
        const GameScreenParts::BandStyle style = GameScreenParts::foundStyle(m_theme, m_puzzle.foundWords().size() - 1);
        drawBand(band, style);
        // Painted again so after a turn.
        if (PaintedBand* painted = dragBand()) {
            painted->style = style;
        }
    }
    Stage::announce(GameScreenAccess::found(word.word, m_puzzle.remainingWords().size()));
    updateCellAccess();
    // The count goes with the record that holds the word.
    const engine::SettingsBatch batch(*m_settings);
    PlayerStats::recordWordFound(*m_settings);
    drawAllWords();
    SoundManager::getInstance()->playClickEffect();
    // The last word's record was stored by the completion already.
    storePuzzle();
}

// --- The accessibility tree --------------------------------------------------------------------

void GameSceneNew::buildAccess() {
    const std::string category = m_settings->getStringForKey(std::string(SettingsKeys::kLevelCategory),
                                                             std::string(SettingsKeys::kDefaultLevelCategory));
    const int cells = m_puzzle.cellsPerSide();
    ScreenAccess::screen(*this, "Puzzle, " + HomeSceneNew::itemTitle(category) + ", " + std::to_string(cells) + " by " +
                                    std::to_string(cells));
    engine::AccessInfo restart;
    restart.name = "Restart, " + std::to_string(kRestartCost) + " coins";
    restart.activate = [this] { pressRestart(); };
    restart.minimumSize = {ScreenAccess::kMinimumTarget, ScreenAccess::kMinimumTarget};
    restartButton->setAccessInfo(std::move(restart));
    engine::AccessInfo hint;
    hint.name = "Hint, " + std::to_string(kHintCost) + " coins";
    hint.activate = [this] { pressHint(); };
    hint.minimumSize = {ScreenAccess::kMinimumTarget, ScreenAccess::kMinimumTarget};
    hintButton->setAccessInfo(std::move(hint));
    ScreenAccess::text(*coinsLabel, GameScreenAccess::coins(coinsLabel->getString()));

    // A node over the grid holds a node over each cell: what a reader's grid is made of.
    m_gridAccess = addChild(AccessibleGrid::create(cells, [this](int x, int y) { handleTap(cellPoint(x, y)); }));
    placeAccess();
    updateCellAccess();
}

void GameSceneNew::placeAccess() {
    if (m_gridAccess != nullptr) {
        m_gridAccess->place(lbPoint, getCellSize());
    }
}

void GameSceneNew::updateCellAccess() {
    if (m_gridAccess != nullptr) {
        m_gridAccess->describe(m_puzzle, m_pointer.mark());
    }
}

// --- Choosing without a drag -------------------------------------------------------------------

int GameSceneNew::rowFromTop(int y) const {
    return m_puzzle.cellsPerSide() - y;
}

void GameSceneNew::handleTap(engine::Vec2 cell) {
    if (m_puzzleHandedOn || m_puzzle.gameFinished() || m_puzzle.touchBegan()) {
        return;
    }
    const int x = toCell(cell.x);
    const int y = toCell(cell.y);
    if (m_puzzle.letterAt(x, y).empty()) {
        return;
    }
    const GridPointer::Tap tap = m_pointer.tap(cell);
    showPointer();
    updateCellAccess();
    switch (tap.outcome) {
    case GridPointer::Outcome::Marked:
    case GridPointer::Outcome::Moved:
        SoundManager::getInstance()->playClickEffect();
        Stage::announce(GameScreenAccess::marked(m_puzzle.letterAt(x, y), rowFromTop(y), x + 1));
        break;
    case GridPointer::Outcome::Unmarked:
        Stage::announce(GameScreenAccess::unmarked());
        break;
    case GridPointer::Outcome::Line:
        chooseLine(tap.first, tap.last);
        break;
    }
}

void GameSceneNew::chooseLine(engine::Vec2 first, engine::Vec2 last) {
    const Puzzle::LinePick pick = m_puzzle.selectLine(first, last);
    if (!pick.made) {
        // Out of time, or nothing left to find: as a drag that could not start.
        SoundManager::getInstance()->playWrongEffect();
        return;
    }
    if (!pick.found) {
        SoundManager::getInstance()->playWrongEffect();
        Stage::announce(GameScreenAccess::missed(m_puzzle.letterAt(toCell(first.x), toCell(first.y)),
                                                 m_puzzle.letterAt(toCell(last.x), toCell(last.y))));
        return;
    }
    // The band a drag over the same letters would have drawn.
    drawOriginTile = first;
    computeCorners(BandGeometry::ruleForLine(pick.line), pick.line.end);
    engine::DrawNode* band = addChild(GameScreenParts::makeBand());
    polyNodeVector.push_back(band);
    wordFound(*pick.found, band);
}

void GameSceneNew::showPointer() {
    const float cell = getCellSize();
    const auto square = [this, cell](engine::Vec2 at, float grow) {
        const engine::Vec2 centre = cellCentre(toCell(at.x), toCell(at.y));
        const float half = cell / 2.0f + grow;
        return std::vector<engine::Vec2>{{centre.x - half, centre.y - half},
                                         {centre.x + half, centre.y - half},
                                         {centre.x + half, centre.y + half},
                                         {centre.x - half, centre.y + half}};
    };
    if (m_markNode == nullptr) {
        // In a holder of their own: the screen's drawing nodes are its bands.
        engine::Node* holder = addChild(engine::Node::create(), kPointerZOrder, kPointerName);
        m_markNode = holder->addChild(GameScreenParts::makeBand());
        m_cursorNode = holder->addChild(GameScreenParts::makeBand());
    }
    m_markNode->clear();
    if (const std::optional<engine::Vec2>& mark = m_pointer.mark()) {
        const GameScreenParts::BandStyle style = GameScreenParts::selectionStyle(m_theme);
        m_markNode->setLineWidth(style.outlineWidth);
        m_markNode->drawPolygon(square(*mark, -kMarkInset), style.fill, style.outlineWidth, style.outline);
    }
    m_cursorNode->clear();
    if (m_pointer.isCursorShown()) {
        // A dark ring round a light one, seen on every theme and band.
        m_cursorNode->drawPolygon(square(m_pointer.cursor(), 0.0f), kNoFill, kCursorOuterWidth, kCursorOuter);
        m_cursorNode->drawPolygon(square(m_pointer.cursor(), -kCursorOuterWidth), kNoFill, kCursorInnerWidth,
                                  kCursorInner);
    }
}

void GameSceneNew::onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    m_touchClosesCard = false;
    unschedule(kLongPressKey);
    m_press.end();
    if (!m_puzzle.touchBegan()) {
        return;
    }
    // As a miss, silently: a band left behind would look like a found word.
    m_puzzle.cancelSelection();
    if (engine::DrawNode* band = rectPolyNode()) {
        band->clear();
    }
    if (PaintedBand* painted = dragBand()) {
        painted->painted = false;
    }
}

void GameSceneNew::onLongPress(float /*dt*/) {
    if (!m_press.isPress() || !m_press.pressedWord()) {
        return;
    }
    m_press.consume();
    // The finger stays down, but what it pressed was the band: no drag comes of it.
    if (m_puzzle.touchBegan()) {
        m_puzzle.cancelSelection();
        if (engine::DrawNode* band = rectPolyNode()) {
            band->clear();
        }
        if (PaintedBand* painted = dragBand()) {
            painted->painted = false;
        }
    }
    showMeaning(*m_press.pressedWord(), m_press.cell());
}

// --- Selection -------------------------------------------------------------------------------

void GameSceneNew::drawRect(float x, float y) {
    engine::DrawNode* band = rectPolyNode();
    if (band != nullptr) {
        band->clear();
    }
    const BandGeometry::DragLine line = m_puzzle.followFinger({x, y});
    computeCorners(BandGeometry::ruleForLine(line), line.end);
    if (band != nullptr) {
        drawBand(band, GameScreenParts::selectionStyle(m_theme));
    }
    if (PaintedBand* painted = dragBand()) {
        painted->origin = drawOriginTile;
        painted->rule = BandGeometry::ruleForLine(line);
        painted->end = line.end;
        painted->painted = true;
    }
}

void GameSceneNew::computeCorners(SelectionDirection rule, engine::Vec2 endCell) {
    setCorners(cornersFor(rule, drawOriginTile, endCell));
}

BandGeometry::Corners GameSceneNew::cornersFor(SelectionDirection rule, engine::Vec2 origin,
                                               engine::Vec2 endCell) const {
    const int x = toCell(endCell.x);
    const int y = toCell(endCell.y);
    switch (rule) {
    case Vertical:
        return BandGeometry::vertical(cells(), origin, x, y);
    case Horizontal:
        return BandGeometry::horizontal(cells(), origin, x, y);
    case DiagonalRight:
        return BandGeometry::diagonalRight(cells(), origin, x, y);
    case DiagonalLeft:
        break;
    }
    return BandGeometry::diagonalLeft(cells(), origin, x, y);
}

void GameSceneNew::drawBand(engine::DrawNode* node, const GameScreenParts::BandStyle& style) const {
    GameScreenParts::paintBand(*node, {p1, p2, p3, p4}, style);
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
    return Wallet::getInstance()->balance();
}

void GameSceneNew::handleButtons(engine::Vec2 point) {
    if (restartButton != nullptr && GameScreenParts::touchArea(*restartButton).containsPoint(point)) {
        pressRestart();
        return;
    }
    if (hintButton != nullptr && GameScreenParts::touchArea(*hintButton).containsPoint(point)) {
        pressHint();
    }
}

void GameSceneNew::pressRestart() {
    if (m_puzzleHandedOn) {
        return;
    }
    SoundManager::getInstance()->playHintEffect();
    const int balance = readBalance();
    if (balance >= kRestartCost) {
        restartPuzzle(balance);
    } else {
        showShopPopup();
    }
}

void GameSceneNew::pressHint() {
    if (m_puzzleHandedOn) {
        return;
    }
    if (m_puzzle.countdown().timerUp()) {
        // Out of time no letter can be used: nothing is charged and no shop opens.
        SoundManager::getInstance()->playWrongEffect();
        return;
    }
    SoundManager::getInstance()->playHintEffect();
    const int balance = readBalance();
    if (balance >= kHintCost) {
        // The coins and what the hint counts are stored together.
        const engine::SettingsBatch batch(*m_settings);
        updateCoins(balance - kHintCost);
        PlayerStats::recordHintUsed(*m_settings);
        if (m_kind == PuzzleKind::Daily) {
            const std::optional<WordObject>& word = m_puzzle.hintWordObject();
            DailyRecord::recordHint(*m_settings, m_dailyDate, word ? word->word : std::string());
        }
        scheduleHint();
    } else {
        hintButton->setTexture(GameScreenParts::kGetMoreHintsImage);
        showShopPopup();
    }
}

void GameSceneNew::restartPuzzle(int balance) {
    // The coins and the new puzzle are stored together: a kill between them would take the
    // coins and bring the old puzzle back.
    const engine::SettingsBatch batch(*m_settings);
    updateCoins(balance - kRestartCost);
    m_puzzleHandedOn = true;
    Stage::fadeTo(kRestartFadeSeconds, sceneOf(create(PuzzleSource::New, m_kind)));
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
    popup->setAnchorPoint({0.5f, 0.5f});
    popup->setPosition(Stage::visibleArea().centre());
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        auto listener =
            engine::EventListenerCustom::create(ShoppingPopup::kShoppingPopupClosedEvent,
                                                [this](engine::EventCustom* event) { shoppingPopupClosed(event); });
        m_shopClosedListeners.push_back(dispatcher->addEventListenerWithFixedPriority(std::move(listener), 1));
    }
    addChild(std::move(popup), Popup::kZOrder);
    m_puzzle.countdown().setPaused(true);
    m_puzzle.stopwatch().setPaused(true);
}

void GameSceneNew::shoppingPopupClosed(engine::EventCustom* /*event*/) {
    const int balance = readBalance();
    m_puzzle.countdown().setPaused(false);
    m_puzzle.stopwatch().setPaused(false);
    updateCoins(balance);
}

void GameSceneNew::updateCoins(int n) {
    if (Wallet::getInstance()->setBalance(n) && coinsLabel != nullptr) {
        coinsLabel->setString(std::to_string(n));
        ScreenAccess::text(*coinsLabel, GameScreenAccess::coins(coinsLabel->getString()));
    }
}

void GameSceneNew::displayHintTile(float /*dt*/) {
    const std::string hintWord = m_puzzle.hintWordObject() ? m_puzzle.hintWordObject()->word : std::string();
    if (const std::optional<Puzzle::HintLetter> letter = m_puzzle.nextHintLetter()) {
        const int x = letter->span.x + letter->span.step.dx * letter->index;
        const int y = letter->span.y + letter->span.step.dy * letter->index;
        Stage::announce(GameScreenAccess::hint(hintWord, letter->index, rowFromTop(y), x + 1));
        if (hintTile != nullptr) {
            hintTile->removeFromParent();
            hintTile = nullptr;
        }
        m_hintCell =
            HintCell{letter->span.x, letter->span.y, letter->span.step.dx, letter->span.step.dy, letter->index};
        hintTile = addChild(GameScreenParts::makeHintTile(getCellSize(), engine::Vec2::Zero));
        placeHintTile();
    }
    if (!isScheduled(kFlashKey)) {
        schedule([this](float dt) { flashHintTile(dt); }, kHintFlashInterval, kFlashKey);
    }
}

// Takes the tile away rather than blinking it, and clears the pointer so that displayHintTile does
// not use a removed node.
void GameSceneNew::flashHintTile(float /*dt*/) {
    if (hintTile != nullptr) {
        hintTile->removeFromParent();
        hintTile = nullptr;
    }
}

void GameSceneNew::onTimerUpdate(float /*dt*/) {
    if (m_puzzle.isRelaxed()) {
        tickStopwatch();
        return;
    }
    Countdown& clock = m_puzzle.countdown();
    const bool running = !clock.timerUp() && !clock.timerPaused();
    const bool ranOut = clock.tick();
    if (running && !clock.timerUp() && ++m_ticksSinceStored >= kClockStoreTicks) {
        storePuzzle();
    }
    showCountdown();
    if (ranOut) {
        announceTimeUp();
    } else if (const std::optional<std::string> news = GameScreenAccess::countdownNews(clock); news && running) {
        Stage::announce(*news);
    }
}

void GameSceneNew::tickStopwatch() {
    Stopwatch& clock = m_puzzle.stopwatch();
    const bool running = !clock.isPaused() && !m_puzzle.gameFinished();
    if (!running) {
        return;
    }
    clock.tick();
    if (++m_ticksSinceStored >= kClockStoreTicks) {
        storePuzzle();
    }
    showCountdown();
    if (const std::optional<std::string> news = GameScreenAccess::stopwatchNews(clock)) {
        Stage::announce(*news);
    }
}

void GameSceneNew::showCountdown() {
    // A finished puzzle keeps its last text.
    if (timerLabel != nullptr && allWordsLabel != nullptr && !allWordsLabel->getString().empty()) {
        const std::string shown = m_puzzle.isRelaxed() ? m_puzzle.stopwatch().text() : m_puzzle.countdown().text();
        timerLabel->setString(shown);
        ScreenAccess::text(*timerLabel, GameScreenAccess::clock(shown, m_puzzle.isRelaxed()));
    }
}

void GameSceneNew::announceTimeUp() {
    // The board stays as it is; back and a paid restart still work.
    auto alert = GameAlert::create();
    if (alert) {
        alert->setText(kTimeUpText);
        GameAlert::show(std::move(alert), kTimeUpAlertSeconds);
    }
}

// --- Word list, completion, leaving ----------------------------------------------------------

void GameSceneNew::drawAllWords() {
    allWordsLabel->setString("");
    const std::string text = m_puzzle.wordListText();
    allWordsLabel->setString(text);
    ScreenAccess::text(*allWordsLabel, GameScreenAccess::wordList(m_puzzle.remainingWords()));
    fitWordList();
    if (text.empty()) {
        completePuzzle();
    }
}

void GameSceneNew::completePuzzle() {
    {
        // The record and what the finish counts go together.
        const engine::SettingsBatch batch(*m_settings);
        writePuzzleDataToSettingsStore();
        // A puzzle found finished at the set-up (a finished record restored) was counted when
        // it was finished.
        if (isRunning()) {
            countFinish();
        }
    }
    m_puzzleHandedOn = true;
    if (isRunning()) {
        showResultScreen(true);
    } else {
        // Finished during the set-up: the scene that is bringing this screen in would override
        // a change made now, so it waits until the screen is on.
        m_resultPending = true;
    }
}

void GameSceneNew::countFinish() {
    const int seconds = secondsTaken();
    PlayerStats::recordPuzzleFinished(*m_settings, m_puzzle.cellsPerSide(), seconds);
    if (m_kind == PuzzleKind::Daily) {
        const CalendarDate today = Today::getInstance()->date();
        DailyRecord::recordFinished(*m_settings, m_dailyDate, seconds, m_dailyDate == today);
        static_cast<void>(PlayerStats::recordDailyFinished(*m_settings, m_dailyDate, today));
    }
}

int GameSceneNew::secondsTaken() const {
    const Countdown& clock = m_puzzle.countdown();
    const auto left = static_cast<std::int64_t>(clock.timerMinutes()) * Countdown::kSecondsPerMinute +
                      static_cast<std::int64_t>(clock.timerSeconds());
    const std::int64_t full = std::int64_t{std::max(0, m_fullClockMinutes)} * Countdown::kSecondsPerMinute;
    return static_cast<int>(std::clamp<std::int64_t>(full - left, 0, std::numeric_limits<int>::max()));
}

void GameSceneNew::showResultScreen(bool finishedNow) {
    m_resultPending = false;
    if (m_kind == PuzzleKind::Daily) {
        // Finished now, or found finished: either way the day's own result, which waits.
        Stage::show(DailyResultScreen::createScene(finishedNow));
        return;
    }
    Stage::show(ResultScreen::createScene());
}

void GameSceneNew::onEnterTransitionDidFinish() {
    LayerColor::onEnterTransitionDidFinish();
    if (m_resultPending) {
        showResultScreen(false);
    }
}

void GameSceneNew::drawRectForAlreadyFoundWords() {
    for (const WordObject& word : m_puzzle.foundWords()) {
        // A word that does not lie on the grid (a record edited outside the game) gets no band.
        const std::optional<WordSpan> span = WordSpan::onPuzzle(word, m_puzzle.cellsPerSide());
        if (!span) {
            continue;
        }
        drawOriginTile = cellPoint(span->x, span->y);
        const SelectionDirection rule = BandGeometry::ruleForStep(span->step);
        const engine::Vec2 end = cellPoint(span->lastX(), span->lastY());
        computeCorners(rule, end);
        engine::DrawNode* band = boardLayer().addChild(GameScreenParts::makeBand());
        const GameScreenParts::BandStyle style = GameScreenParts::restoredStyle(m_theme, m_restoredBandCount++);
        drawBand(band, style);
        m_bands.push_back({band, drawOriginTile, rule, end, style, true});
    }
}

void GameSceneNew::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (m_puzzleHandedOn) {
        return;
    }
    switch (keyCode) {
    case engine::KeyCode::Left:
    case engine::KeyCode::Right:
    case engine::KeyCode::Up:
    case engine::KeyCode::Down: {
        const int dx = keyCode == engine::KeyCode::Left ? -1 : keyCode == engine::KeyCode::Right ? 1 : 0;
        const int dy = keyCode == engine::KeyCode::Down ? -1 : keyCode == engine::KeyCode::Up ? 1 : 0;
        m_pointer.moveCursor(dx, dy);
        showPointer();
        if (engine::Accessibility* access = Stage::accessibility(); access != nullptr && m_gridAccess != nullptr) {
            // The keyboard's focus is on the grid now: Tab goes on from it to the buttons.
            access->focus(m_gridAccess);
        }
        return;
    }
    case engine::KeyCode::Enter:
    case engine::KeyCode::Space:
        // A card on show is closed first, as a touch would close it.
        if (m_meaningCard != nullptr) {
            closeMeaning();
            return;
        }
        m_pointer.showCursor();
        handleTap(m_pointer.cursor());
        return;
    case engine::KeyCode::Back:
        break;
    default:
        return;
    }
    // Back closes what lies on top first, as on every phone.
    if (m_meaningCard != nullptr) {
        closeMeaning();
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    writePuzzleDataToSettingsStore();
    m_puzzleHandedOn = true;
    Stage::show(m_kind == PuzzleKind::Daily ? DailyCalendarScreen::createScene() : LevelSelector::createScene());
}

// --- Meanings of found words ----------------------------------------------------------------

bool GameSceneNew::tapSelects() const {
    return m_options.tapSelect();
}

void GameSceneNew::showMeaning(const WordObject& word, engine::Vec2 cell) {
    closeMeaning();
    auto card = MeaningCard::create(word.word, Glossary::getInstance()->lookUp(puzzleCategory(), word.word));
    if (!card) {
        return;
    }
    const bool brief = card->isBrief();
    // Read out as it comes up, and kept in the screen's text while it shows.
    const std::string said = card->getWord() + ": " + card->getBodyText();
    ScreenAccess::text(*card, said);
    Stage::announce(said);
    m_meaningCard = addChild(std::move(card), MeaningCard::kZOrder);
    m_meaningWord = word;
    m_meaningCell = cell;
    // Asked again at each turn of the phone, after the screen has laid itself out.
    m_meaningCard->setPlacement([this] { return meaningPlacement(); });
    if (brief) {
        scheduleOnce([this](float /*dt*/) { closeMeaning(); }, MeaningCard::kBriefSeconds, kCloseMeaningKey);
    }
}

std::string GameSceneNew::puzzleCategory() const {
    // The glossary is keyed by the category the words were drawn from: the day's for a daily.
    if (m_kind == PuzzleKind::Daily) {
        return DailyPuzzle::forDate(m_dailyDate).category;
    }
    return m_settings->getStringForKey(std::string(SettingsKeys::kLevelCategory),
                                       std::string(SettingsKeys::kDefaultLevelCategory));
}

MeaningCard::Placement GameSceneNew::meaningPlacement() const {
    const Stage::Area visible = Stage::visibleArea();
    // The banner strip along the bottom would hide a card beneath it.
    const float banner = GameScreenLayout::kBottomMargin;
    MeaningCard::Placement place;
    place.room = {{visible.origin.x, visible.origin.y + banner}, {visible.size.width, visible.size.height - banner}};
    const int x = toCell(m_meaningCell.x);
    const int y = toCell(m_meaningCell.y);
    place.touched = cellBox(x, y, x, y);
    const std::optional<WordSpan> span = WordSpan::onPuzzle(m_meaningWord, m_puzzle.cellsPerSide());
    place.word = span ? cellBox(span->x, span->y, span->lastX(), span->lastY()) : place.touched;
    return place;
}

engine::Rect GameSceneNew::cellBox(int x1, int y1, int x2, int y2) const {
    const float half = getCellSize() / 2.0f;
    const engine::Vec2 a = cellCentre(x1, y1);
    const engine::Vec2 b = cellCentre(x2, y2);
    const engine::Vec2 low{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half};
    const engine::Vec2 high{std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
    return {low, {high.x - low.x, high.y - low.y}};
}

void GameSceneNew::closeMeaning() {
    unschedule(kCloseMeaningKey);
    if (m_meaningCard != nullptr) {
        m_meaningCard->removeFromParent();
        m_meaningCard = nullptr;
    }
}

MeaningCard* GameSceneNew::getMeaningCard() const {
    return m_meaningCard;
}

void GameSceneNew::storePuzzle() {
    // Guards the background event and the store after each found word: once another screen has
    // been asked for, this one must not write over the record that screen relies on.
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
    auto sprite = stripedSpriteWithColor1(m_theme.stripeBackground(), m_theme.stripeColour(),
                                          StripePainter::kTextureSize, StripePainter::kTextureSize, m_stripeCount);
    if (!sprite) {
        return;
    }
    const engine::Size window = Stage::winSize();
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
        // DrawStripes is called without an object: the lambda copies its four values and not the
        // screen pointer, and copies are needed because the parameters are gone when the renderer
        // runs it.
        DrawStripes(context, stripeColor, textureWidth, textureHeight, stripes);
    };
    return StripePainter(stripeColor, textureWidth, textureHeight, stripes).paint(backgroundColor, stripeRenderCommand);
}

void GameSceneNew::DrawStripes(engine::CustomDrawContext& context, engine::Color4F stripeColor, float textureWidth,
                               float textureHeight, int stripes) {
    StripePainter(stripeColor, textureWidth, textureHeight, stripes).draw(context);
}

// --- Read access -----------------------------------------------------------------------------

const Puzzle& GameSceneNew::getPuzzle() const {
    return m_puzzle;
}

int GameSceneNew::getStripeCount() const {
    return m_stripeCount;
}

GameSceneNew::PuzzleKind GameSceneNew::getPuzzleKind() const {
    return m_kind;
}

CalendarDate GameSceneNew::getDailyDate() const {
    return m_dailyDate;
}
