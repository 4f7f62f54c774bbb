#pragma once

#include "BandGeometry.hpp"
#include "CalendarDate.hpp"
#include "GameScreenParts.hpp"
#include "GridPointer.hpp"
#include "MeaningCard.hpp"
#include "Puzzle.hpp"
#include "PuzzleRecord.hpp"
#include "Theme.hpp"
#include "TouchPress.hpp"
#include "WordObject.hpp"
#include "WordTable.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/LayerColor.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AccessibleGrid;

namespace engine {
class CachedLayer;
class DrawNode;
class Event;
class EventCustom;
class EventListenerCustom;
class Label;
class Scene;
class SettingsStore;
class Sprite;
class Touch;
} // namespace engine

/// The screen on which one puzzle is played. On entry it restores the puzzle saved for the
/// chosen category and grid size or generates a new one, then lays out the letter grid across
/// the visible width near the bottom, the words still to find above it, the countdown, the hint
/// and restart buttons and the coin balance. The player drags from a word's first letter to its
/// last; a drag that spells a remaining word keeps its band and leaves the list. Finding the last
/// word stores the puzzle and shows the result screen; the back key stores it and returns to the
/// level selection screen. It also plays the puzzle of the day that "daily-date" names, under
/// that day's record, going back to the calendar and on to the daily's own result screen. It
/// counts what happens into the statistics (PlayerStats). A tap on a found word's band (a long
/// press while tap-to-select is on) shows the word's meaning in a card near it (MeaningCard)
/// while the clock runs on; the next touch, wherever it lands, or the back key only closes the
/// card. On a landscape screen the grid stands at the right, as tall as the screen allows, and
/// the header (coins, word list, countdown and buttons) beside it. When the view changes (a
/// turned phone, a resized window) the screen lays itself out again, keeping the puzzle, the
/// found bands, a drag under way, the countdown, a hint tile, an open shop and a meaning card.
/// The screen is a facade: the rules of play are the puzzle value's (Puzzle), the band geometry
/// BandGeometry's, the layout's numbers GameScreenLayout's, its nodes are made by
/// GameScreenParts, the record is PuzzleRecord's and the background's painter is StripePainter.
class GameSceneNew : public engine::LayerColor {
public:
    /// Direction classes of a selection.
    using SelectionDirection = BandGeometry::SelectionDirection;
    static constexpr SelectionDirection Horizontal = BandGeometry::Horizontal;
    static constexpr SelectionDirection Vertical = BandGeometry::Vertical;
    static constexpr SelectionDirection DiagonalLeft = BandGeometry::DiagonalLeft;
    static constexpr SelectionDirection DiagonalRight = BandGeometry::DiagonalRight;

    static constexpr int kHintCost = 10;
    static constexpr int kRestartCost = 50;
    /// Width in points of the grid's lines (and of the bands' outlines).
    static constexpr float kGridLineWidth = GameScreenParts::kGridLineWidth;

    /// Where a screen's puzzle comes from.
    enum class PuzzleSource {
        /// The record saved for the chosen category and size when there is one, else a new one.
        SavedOrNew,
        /// Always a new puzzle with a full clock, stored at once over any saved record (a paid
        /// restart).
        New,
    };

    /// What a screen plays.
    enum class PuzzleKind {
        /// The category and grid size the menus chose.
        Category,
        /// The puzzle of the day "daily-date" names (today's when it names none).
        Daily,
    };

    /// A new scene holding a new game screen.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new scene holding a new game screen with a new puzzle (PuzzleSource::New).
    [[nodiscard]] static std::unique_ptr<engine::Scene> createRestartScene();
    /// A new scene holding a new game screen of the puzzle of the day "daily-date" names.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createDailyScene();
    /// A new screen with its set-up run, or nullptr when the layer cannot be set up.
    [[nodiscard]] static std::unique_ptr<GameSceneNew> create(PuzzleSource source = PuzzleSource::SavedOrNew,
                                                              PuzzleKind kind = PuzzleKind::Category);

    explicit GameSceneNew(PuzzleSource source = PuzzleSource::SavedOrNew, PuzzleKind kind = PuzzleKind::Category);
    ~GameSceneNew() override;

    /// The whole set-up: puzzle, layout, word list, countdown, buttons and coins. False only
    /// when the layer (or the director's settings store) is missing.
    bool init() override;
    /// A touch on a letter starts a drag (claimed); off the grid it goes to the buttons. Once
    /// the puzzle is handed on (the screen is leaving) touches and the back key do nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    /// Follows the drag along straight lines from the start cell, the finger on the grid or off
    /// it: the band and the selected letters end at the same cell.
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    /// Matches the selection against the remaining words.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// Ends the drag and takes its band away, as a miss does but without the wrong-move sound.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    /// The back key stores the puzzle and returns to the level selection screen.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Completes a puzzle that was finished during the set-up, once the screen is on.
    void onEnterTransitionDidFinish() override;
    /// Lays every part out for the visible area as it is now: the backgrounds, the grid and its
    /// letters, every band (restored, found, the drag's), the hint tile, the word list at the
    /// size that fits, the countdown, the buttons and the coins. The set-up ends with it and
    /// every change of the view runs it again.
    void layout();

    // --- Set-up --------------------------------------------------------------------------

    /// Allocates the letter grid: gridRow columns of gridRow empty strings.
    void initRectLabelMap();
    /// Grid corners, the white backdrop, n + 1 lines each way (a frame on all four sides) and the
    /// touch listener.
    void generateGrid();

    // --- Puzzle data (the puzzle core's operations) ----------------------------------------

    /// Files the words of `category` of the packaged word list `fileName` into the word table.
    void readFromJson(const std::string& fileName, const std::string& category);
    /// Removes every white-space byte in place.
    static void removeSpaceFromString(std::string& text);
    /// The saved-record text of a word list ("" for none).
    [[nodiscard]] static std::string getWordVectorJsonString(const std::vector<WordObject>& words);
    /// Stores the puzzle record of (levelNumber, levelMode), its keys in one batch. Besides the
    /// back key and completion, the screen stores it after every word found, every 5 seconds the
    /// clock runs and when the application goes to the background, until it hands the puzzle on
    /// (back key, completion, paid restart).
    void writePuzzleDataToSettingsStore();
    /// Restores the record of (levelNumber, levelMode); true when a saved grid was restored.
    [[nodiscard]] bool readPuzzleDataFromJson();

    // --- Selection -------------------------------------------------------------------------

    /// The drag's finger is at (x, y), in cells from the grid's corner, on the grid or off it:
    /// the puzzle follows it (Puzzle::followFinger, which also selects the letters under the
    /// band) and the band is redrawn from the start cell to where its line ends.
    void drawRect(float x, float y);
    /// Corners p1..p4 of a band from drawOriginTile to cell (x, y), by each of the four rules.
    void drawVerticalRect(int x, int y);
    void drawHorizontalRect(int x, int y);
    void drawDiagonalRightRect(int x, int y);
    void drawDiagonalLeftRect(int x, int y);

    // --- Hints, coins and the countdown ------------------------------------------------------

    /// Stores and shows a new balance; a negative one changes nothing.
    void updateCoins(int n);
    /// The shop closed: re-reads the balance and resumes the countdown.
    void shoppingPopupClosed(engine::EventCustom* event);
    /// Opens the shop over the screen and holds the countdown.
    void showShopPopup();
    /// Shows the next letter of the hint word under a tile.
    void displayHintTile(float dt);
    /// Takes the hint tile away.
    void flashHintTile(float dt);
    /// One second of the countdown, unless it is held or out. It runs out as it reaches
    /// 00 : 00, and then says "Time's up!" in an alert; from then on drags and hints are refused.
    void onTimerUpdate(float dt);

    // --- Word list and completion ---------------------------------------------------------

    /// Rewrites the list of remaining words; completes the puzzle when none is left.
    void drawAllWords();
    /// Bands, in turquoise, for the words found before the puzzle was saved.
    void drawRectForAlreadyFoundWords();

    // --- Meanings of found words ------------------------------------------------------------

    /// Shows the meaning of `word` (a found word) in a card near `cell`, in place of any card
    /// shown; a card without a meaning goes by itself after MeaningCard::kBriefSeconds.
    void showMeaning(const WordObject& word, engine::Vec2 cell);
    /// Takes the card away, if one shows.
    void closeMeaning();
    /// The card on show, or nullptr.
    [[nodiscard]] MeaningCard* getMeaningCard() const;

    // --- Striped background ---------------------------------------------------------------

    /// Builds (or rebuilds) the striped background sprite beneath everything else.
    void genBackground();
    /// Paints a texture of the background colour crossed by `stripes` slanted stripes and
    /// returns a sprite showing it. The painting happens when the next frame is drawn.
    [[nodiscard]] std::unique_ptr<engine::Sprite> stripedSpriteWithColor1(engine::Color4F backgroundColor,
                                                                          engine::Color4F stripeColor,
                                                                          float textureWidth, float textureHeight,
                                                                          int stripes);
    /// The draw step: paints the stripes into the target being rendered.
    static void DrawStripes(engine::CustomDrawContext& context, engine::Color4F stripeColor, float textureWidth,
                            float textureHeight, int stripes);

    // --- Geometry --------------------------------------------------------------------------

    /// Side of one cell in points.
    [[nodiscard]] float getCellSize() const;
    /// The centre of cell (x, y) in the screen's space.
    [[nodiscard]] engine::Vec2 cellCentre(int x, int y) const;
    /// The cell under a point of the screen's space (truncated toward zero).
    [[nodiscard]] engine::Vec2 cellAt(engine::Vec2 point) const;
    /// Whether a point lies on the grid, edges included.
    [[nodiscard]] bool isOnGrid(engine::Vec2 point) const;

    // --- Read access ---------------------------------------------------------------------------

    /// The puzzle being played: its letters, words, drag, countdown and hint.
    [[nodiscard]] const Puzzle& getPuzzle() const;
    /// The number of stripes the background was painted with.
    [[nodiscard]] int getStripeCount() const;
    [[nodiscard]] PuzzleKind getPuzzleKind() const;
    /// The date of the puzzle of the day played; meaningless for a category's puzzle.
    [[nodiscard]] CalendarDate getDailyDate() const;

protected:
    void onViewChanged() override;

private:
    /// A band as painted: which node, from which cell to which by which rule, in which style;
    /// kept so a new layout paints it again on the new cells.
    struct PaintedBand {
        engine::DrawNode* node = nullptr;
        engine::Vec2 origin;
        SelectionDirection rule = Vertical;
        engine::Vec2 end;
        GameScreenParts::BandStyle style;
        bool painted = false;
    };
    /// The cell a hint tile marks: `index` steps of (dx, dy) from (x, y).
    struct HintCell {
        int x = 0;
        int y = 0;
        int dx = 0;
        int dy = 0;
        int index = 0;
    };

    /// The layout of the director's visible area.
    [[nodiscard]] static GameScreenLayout screenLayout();
    /// Takes the grid's side and corners into the screen's members.
    void setGrid(const GameScreenLayout::Grid& grid);
    void placeLetters();
    /// The rows of controls above and below the word list, as it is now.
    [[nodiscard]] std::pair<GameScreenLayout::ControlRow, GameScreenLayout::CoinRow>
    controlRows(const GameScreenLayout& layout) const;
    void placeControls(const GameScreenLayout& layout);
    void placeHintTile();
    void repaintBands();
    /// The band of the drag under way (the newest band), or nullptr.
    [[nodiscard]] PaintedBand* dragBand();
    [[nodiscard]] BandGeometry::Corners cornersFor(SelectionDirection rule, engine::Vec2 origin,
                                                   engine::Vec2 endCell) const;
    /// Where what stays put between drags goes: the board layer once made, the screen before.
    [[nodiscard]] engine::Node& boardLayer();
    void readLevelChoice();
    /// The saved puzzle, or a new one; a saved puzzle with no word left to find (a finished
    /// grid) gives way to a new one with a full clock.
    void startPuzzle();
    void buildLetterLabels();
    void buildControls(const GameScreenLayout& layout);
    void listenForBackground();
    /// Sets the word list at the largest font size at which it fits between the control rows.
    void fitWordList();
    void handleButtons(engine::Vec2 point);
    /// Shows the countdown's minutes and seconds ("01 : 59") while words remain.
    void showCountdown();
    void announceTimeUp();
    /// One second of the relaxed clock.
    void tickStopwatch();
    /// With relaxed play, the puzzle's clock counts up: from where a saved puzzle left it, else 0.
    void takeRelaxedClock();

    // Choosing a word without a drag (tap to select, the keyboard).
    /// A tap (or Enter, or a screen reader's press) on `cell`: marks it, unmarks it, or chooses
    /// the line from the marked cell to it.
    void handleTap(engine::Vec2 cell);
    void chooseLine(engine::Vec2 first, engine::Vec2 last);
    /// What a found word changes, however it was chosen: its band's colour, the list, the sound,
    /// the record, what is said.
    void wordFound(const WordObject& word, engine::DrawNode* band);
    /// The marked cell's highlight and the keyboard cursor, as the pointer has them.
    void showPointer();
    void pressRestart();
    void pressHint();

    // The accessibility tree: the screen, the grid and its cells, the buttons and the texts.
    void buildAccess();
    /// The grid's and the cells' nodes of the accessibility tree over the cells as laid out now.
    void placeAccess();
    /// The cells' names as the puzzle and the marked cell have them now.
    void updateCellAccess();
    /// The row of cell row `y` counted from the top from 1, as a reader says it.
    [[nodiscard]] int rowFromTop(int y) const;
    void restartPuzzle(int balance);
    void storePuzzle();
    void scheduleHint();
    void completePuzzle();
    /// The statistics (and for a daily its own record) of a puzzle finished now.
    void countFinish();
    /// The seconds the clock has run since it was full.
    [[nodiscard]] int secondsTaken() const;
    /// The result screen; `finishedNow` when the last word was just found (not restored).
    void showResultScreen(bool finishedNow);
    /// The category the puzzle's words were drawn from: the day's for a daily.
    [[nodiscard]] std::string puzzleCategory() const;
    /// Whether tap-to-select is on: then a long press, not a tap, shows a meaning.
    [[nodiscard]] bool tapSelects() const;
    void onLongPress(float dt);
    /// Where the card goes on the current visible area: next to its word's band, above the
    /// banner strip.
    [[nodiscard]] MeaningCard::Placement meaningPlacement() const;
    /// The box of the cells from (x1, y1) to (x2, y2), in the screen's space.
    [[nodiscard]] engine::Rect cellBox(int x1, int y1, int x2, int y2) const;
    void computeCorners(SelectionDirection rule, engine::Vec2 endCell);
    void setCorners(const BandGeometry::Corners& corners);
    [[nodiscard]] BandGeometry::Cells cells() const;
    void drawBand(engine::DrawNode* node, const GameScreenParts::BandStyle& style) const;
    [[nodiscard]] engine::DrawNode* rectPolyNode() const;
    [[nodiscard]] int readBalance() const;

    // Members of the screen, named as the game has always named them. The puzzle's own ones
    // (the letter grid, gridRow and gridColumn, remainingWords, foundWords, loadedWords,
    // currentSelectedWord, touchedTileStartCoordinate, selectionDirection, prevTouchPoint,
    // touchBegan, the timer's four, hintWordObject, hintWordObjectIndex, puzzleRestored and
    // gameFinished) are the puzzle value's (m_puzzle), under the same names.
    std::vector<engine::DrawNode*> polyNodeVector;
    engine::Vec2 p1;
    engine::Vec2 p2;
    engine::Vec2 p3;
    engine::Vec2 p4;
    engine::Vec2 drawOriginTile;
    engine::Label* allWordsLabel = nullptr;
    WordTable wordTable;
    float gridWidth = 0.0f;
    int levelNumber = 0;
    std::string levelMode;
    engine::Label* timerLabel = nullptr;
    engine::Sprite* hintButton = nullptr;
    engine::Sprite* restartButton = nullptr;
    engine::Sprite* coinsIcon = nullptr;
    engine::Label* coinsLabel = nullptr;
    engine::Sprite* hintTile = nullptr;
    engine::Vec2 lbPoint;
    engine::Vec2 rbPoint;
    engine::Vec2 ltPoint;
    engine::Vec2 rtPoint;
    Puzzle m_puzzle;
    engine::Sprite* stripedBackground = nullptr;
    engine::CustomDrawStep stripeRenderCommand;

    // Our own bookkeeping.
    engine::SettingsStore* m_settings = nullptr;
    // The player's options and look, read once as the screen is built.
    PlayOptions m_options;
    Theme m_theme;
    std::size_t m_restoredBandCount = 0;
    // The backgrounds, the grid, the letters, the word list and the restored bands, painted once
    // and shown in one copy until one of them changes; what moves is drawn over it.
    engine::CachedLayer* m_boardLayer = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_topBackground = nullptr;
    engine::DrawNode* m_gridNode = nullptr;
    // Column by column, as the board shows them.
    std::vector<engine::Label*> m_letters;
    // Every band painted, oldest first: the restored ones, then one per accepted drag.
    std::vector<PaintedBand> m_bands;
    std::optional<HintCell> m_hintCell;
    std::vector<engine::EventListenerCustom*> m_shopClosedListeners;
    int m_stripeCount = 0;
    unsigned m_hintRequests = 0;
    // Seconds the clock ran since the record was last stored.
    int m_ticksSinceStored = 0;
    GridPointer m_pointer;
    engine::DrawNode* m_markNode = nullptr;
    engine::DrawNode* m_cursorNode = nullptr;
    AccessibleGrid* m_gridAccess = nullptr;
    PuzzleSource m_source;
    PuzzleKind m_kind;
    CalendarDate m_dailyDate;
    // Where the puzzle's record is kept: its category and mode's keys, or its day's.
    PuzzleRecord::Keys m_recordKeys;
    int m_fullClockMinutes = 0;
    // A new puzzle not yet counted as played: it is, with its first record.
    bool m_startUncounted = false;
    // The meaning card on show, the word it tells of and the cell that asked.
    MeaningCard* m_meaningCard = nullptr;
    WordObject m_meaningWord;
    engine::Vec2 m_meaningCell;
    // The touch in progress while it may be a press on a found band rather than a drag.
    TouchPress m_press;
    // Set for the touch that closed a card: the rest of it does nothing.
    bool m_touchClosesCard = false;
    // Set when the puzzle was found complete before the screen was on.
    bool m_resultPending = false;
    // Set once the puzzle is stored for the last time; a later store would overwrite what the
    // next screen relies on (a restart's new puzzle).
    bool m_puzzleHandedOn = false;
};
