#pragma once

#include "BandGeometry.hpp"
#include "Countdown.hpp"
#include "LetterGrid.hpp"
#include "PuzzleRecord.hpp"
#include "Stopwatch.hpp"
#include "WordObject.hpp"
#include "WordSpan.hpp"
#include "WordTable.hpp"
#include "engine/core/Vec2.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

class RandomSource;

/// One word-search puzzle as it is played, with no node on screen: the letter grid, the words
/// still to find and those found, the drag that selects letters, the countdown and the hint.
/// The game screen (GameSceneNew) shows it, hands it the cells touched and the clock's seconds,
/// and draws what it says; the rules of play live here. Cells are cell points: two floats
/// holding whole-number column and row indices, (0, 0) at the bottom left. A plain value.
class Puzzle {
public:
    /// A letter a hint shows: the cells of the hint word and the index of the letter along them.
    struct HintLetter {
        WordSpan span;
        int index = 0;
    };

    /// An empty puzzle of `gridRow` lines per side (one more than its cells per side): every
    /// cell "", no words, no hint word, and the clock `countdown`.
    explicit Puzzle(int gridRow = 0, Countdown countdown = {});

    // --- Making it -----------------------------------------------------------------------------

    /// A new puzzle: words of `table` placed by GridGeneratorNew drawing from `random`; they are
    /// both the words to find and the loaded words, and the hint points at the first of them.
    void generate(const WordTable& table, RandomSource& random);
    /// The record saved for (levelNumber, levelMode), when it holds a grid of this puzzle's
    /// size: its letters, its words still to find (also the loaded words) and those found; the
    /// hint points at the first word to find. False, and nothing changed, otherwise.
    [[nodiscard]] bool restore(const engine::SettingsStore& store, int levelNumber, std::string_view levelMode);
    /// Stores the record of (levelNumber, levelMode): size, the clock's time left, the words to
    /// find and found, the letters.
    void store(engine::SettingsStore& store, int levelNumber, std::string_view levelMode) const;
    /// restore() and store() for the record under `keys` (the puzzle of the day's).
    [[nodiscard]] bool restore(const engine::SettingsStore& store, const PuzzleRecord::Keys& keys);
    void store(engine::SettingsStore& store, const PuzzleRecord::Keys& keys) const;

    // --- The grid and the words ----------------------------------------------------------------

    /// Grid lines per side: cells per side + 1.
    [[nodiscard]] int gridRow() const;
    /// Cells per side.
    [[nodiscard]] int cellsPerSide() const;
    /// gridRow columns of gridRow strings; the last column and row stay empty.
    [[nodiscard]] const LetterGrid& letterGrid() const;
    /// The letter of cell (x, y): "" for an empty cell and for one off the grid.
    [[nodiscard]] const std::string& letterAt(int x, int y) const;
    /// Placed words not found yet, in the generator's (or the record's) order.
    [[nodiscard]] const std::vector<WordObject>& remainingWords() const;
    /// Placed words found, in the order they were found (the record's first).
    [[nodiscard]] const std::vector<WordObject>& foundWords() const;
    /// The words that were to be found when the puzzle was made or restored.
    [[nodiscard]] const std::vector<WordObject>& loadedWords() const;
    /// Whether the puzzle came from a saved record.
    [[nodiscard]] bool puzzleRestored() const;
    /// Whether every word is found (also for a puzzle that placed none).
    [[nodiscard]] bool gameFinished() const;
    /// The found word whose band lies over `cell`: of several crossing there, the one found last
    /// (its band is drawn on top). None when no found word covers the cell.
    [[nodiscard]] std::optional<WordObject> foundWordAt(engine::Vec2 cell) const;
    /// The word list as shown: the remaining words in order, one space between them; "" when
    /// none is left.
    [[nodiscard]] std::string wordListText() const;

    // --- The drag ------------------------------------------------------------------------------

    /// Starts a drag on `cell`, its letter selected. Refused (false, nothing changed) while a
    /// drag is under way, once the clock has run out or every word is found, and on a cell
    /// without a letter.
    bool beginSelection(engine::Vec2 cell);
    /// The drag's finger is at `finger`, in cells from the grid's corner (cell (x, y) spans
    /// x..x + 1), on the grid or off it. The band takes the line BandGeometry::follow gives from
    /// the start cell and the line held so far, and the letters under it are the selection.
    /// Returns the line, kept as the band's end and class.
    BandGeometry::DragLine followFinger(engine::Vec2 finger);
    /// The finger is lifted: the first remaining word whose text the selection spells is found
    /// (the hint moves on to the new first remaining word) and returned. On a miss the selected
    /// letters are cleared and nothing is returned. Either way, while words remain to be found,
    /// the band's previous end goes back to cell (0, 0).
    std::optional<WordObject> endSelection();
    /// The drag is called off: nothing is found, the letters are cleared, the band's previous
    /// end goes back to cell (0, 0).
    void cancelSelection();

    /// A word chosen by its first and last letters (tap to select, the keyboard): whether the
    /// selection was made at all, the word found if any, and the band's line.
    struct LinePick {
        bool made = false;
        std::optional<WordObject> found;
        BandGeometry::DragLine line;
    };
    /// Selects the letters from `first` to `last` as a drag from the one to the other does, and
    /// ends it as lifting the finger does. Not made when the two lie on no straight line (a
    /// column, a row, a diagonal) or a selection cannot begin now (beginSelection refuses).
    LinePick selectLine(engine::Vec2 first, engine::Vec2 last);
    /// Whether two cells lie on one column, row or diagonal (a cell with itself too).
    [[nodiscard]] static bool onOneLine(engine::Vec2 a, engine::Vec2 b);

    /// Whether a drag is under way.
    [[nodiscard]] bool touchBegan() const;
    /// The cell the drag began on.
    [[nodiscard]] engine::Vec2 touchedTileStartCoordinate() const;
    /// The letters selected.
    [[nodiscard]] const std::string& currentSelectedWord() const;
    /// The class of the cell the band last ended at, seen from the start.
    [[nodiscard]] BandGeometry::SelectionDirection selectionDirection() const;
    /// Where the band last ended.
    [[nodiscard]] engine::Vec2 prevTouchPoint() const;

    // --- The clock and the hint ----------------------------------------------------------------

    [[nodiscard]] Countdown& countdown();
    [[nodiscard]] const Countdown& countdown() const;

    /// Relaxed play: no countdown (it stays as it was, and is stored so), the seconds played
    /// counted up by `stopwatch` and stored with the record.
    void playRelaxed(Stopwatch stopwatch);
    [[nodiscard]] bool isRelaxed() const;
    /// The relaxed clock (a clock at 0 when not relaxed).
    [[nodiscard]] Stopwatch& stopwatch();
    [[nodiscard]] const Stopwatch& stopwatch() const;
    /// The seconds played stored with the record of (levelNumber, levelMode); 0 for none.
    [[nodiscard]] static int storedElapsed(const engine::SettingsStore& store, int levelNumber,
                                           std::string_view levelMode);
    /// The same for the record under `keys` (the puzzle of the day's).
    [[nodiscard]] static int storedElapsed(const engine::SettingsStore& store, const PuzzleRecord::Keys& keys);

    /// The word hints show letters of: the first remaining word, or none.
    [[nodiscard]] const std::optional<WordObject>& hintWordObject() const;
    /// The index of the hint word's next letter to show; -1 before there was a hint word.
    [[nodiscard]] int hintWordObjectIndex() const;
    /// The letter a paid hint shows, the index moving on to the next (back to the first after
    /// the last). None when there is no hint word or it does not lie on the grid (a record
    /// edited outside the game).
    [[nodiscard]] std::optional<HintLetter> nextHintLetter();

private:
    // Letters from `start` to `end` along a straight line, or "" when they are on none.
    [[nodiscard]] std::string lettersBetween(engine::Vec2 start, engine::Vec2 end) const;
    void pointHintAtFirstWord();

    LetterGrid m_letterGrid;
    int m_gridRow = 0;
    std::vector<WordObject> m_remainingWords;
    std::vector<WordObject> m_foundWords;
    std::vector<WordObject> m_loadedWords;
    bool m_restored = false;

    bool m_touchBegan = false;
    engine::Vec2 m_start;
    std::string m_selectedWord;
    BandGeometry::SelectionDirection m_selectionDirection = BandGeometry::Vertical;
    engine::Vec2 m_bandEnd;
    // The line the drag holds; none until the finger is far enough from the start.
    std::optional<CellStep> m_dragStep;

    Countdown m_countdown;
    bool m_relaxed = false;
    Stopwatch m_stopwatch;
    // A copy of the first remaining word: always the word at the front when set.
    std::optional<WordObject> m_hintWord;
    int m_hintIndex = -1;
};
