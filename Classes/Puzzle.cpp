#include "Puzzle.hpp"

#include "GridGeneratorNew.hpp"
#include "PuzzleRecord.hpp"
#include "RandomSource.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

const std::string kNoLetter;

int toCell(float value) {
    return static_cast<int>(value);
}

int sign(int value) {
    if (value > 0) {
        return 1;
    }
    return value < 0 ? -1 : 0;
}

} // namespace

Puzzle::Puzzle(int gridRow, Countdown countdown)
    : m_letterGrid(makeEmptyLetterGrid(gridRow)), m_gridRow(gridRow), m_countdown(countdown) {}

// --- Making it -----------------------------------------------------------------------------------

void Puzzle::generate(const WordTable& table, RandomSource& random) {
    GridGeneratorNew generator(random);
    generator.populate(m_letterGrid, table.wordsByLength, m_remainingWords, table.minWordLength, table.maxWordLength,
                       cellsPerSide(), cellsPerSide());
    m_loadedWords.insert(m_loadedWords.end(), m_remainingWords.begin(), m_remainingWords.end());
    pointHintAtFirstWord();
}

bool Puzzle::restore(const engine::SettingsStore& store, int levelNumber, std::string_view levelMode) {
    return restore(store, PuzzleRecord::Keys::forLevel(levelNumber, levelMode));
}

bool Puzzle::restore(const engine::SettingsStore& store, const PuzzleRecord::Keys& keys) {
    if (!PuzzleRecord::readPuzzleDataFromJson(store, keys, m_letterGrid, m_loadedWords, m_foundWords)) {
        return false;
    }
    m_restored = true;
    m_remainingWords = m_loadedWords;
    pointHintAtFirstWord();
    return true;
}

void Puzzle::store(engine::SettingsStore& store, int levelNumber, std::string_view levelMode) const {
    this->store(store, PuzzleRecord::Keys::forLevel(levelNumber, levelMode));
}

void Puzzle::store(engine::SettingsStore& store, const PuzzleRecord::Keys& keys) const {
    // The seconds played go in the record's one transaction.
    const engine::SettingsBatch batch(store);
    PuzzleRecord::writePuzzleDataToSettingsStore(store, keys, m_gridRow, m_countdown.timerMinutes(),
                                                 m_countdown.timerSeconds(), m_remainingWords, m_foundWords,
                                                 m_letterGrid);
    if (m_relaxed && !keys.elapsed.empty()) {
        store.setIntegerForKey(keys.elapsed, m_stopwatch.elapsedSeconds());
    }
}

void Puzzle::playRelaxed(Stopwatch stopwatch) {
    m_relaxed = true;
    m_stopwatch = stopwatch;
}

bool Puzzle::isRelaxed() const {
    return m_relaxed;
}

Stopwatch& Puzzle::stopwatch() {
    return m_stopwatch;
}

const Stopwatch& Puzzle::stopwatch() const {
    return m_stopwatch;
}

int Puzzle::storedElapsed(const engine::SettingsStore& store, int levelNumber, std::string_view levelMode) {
    return storedElapsed(store, PuzzleRecord::Keys::forLevel(levelNumber, levelMode));
}

int Puzzle::storedElapsed(const engine::SettingsStore& store, const PuzzleRecord::Keys& keys) {
    return keys.elapsed.empty() ? 0 : store.getIntegerForKey(keys.elapsed, 0);
}

// --- The grid and the words ----------------------------------------------------------------------

int Puzzle::gridRow() const {
    return m_gridRow;
}

int Puzzle::cellsPerSide() const {
    return m_gridRow - 1;
}

const LetterGrid& Puzzle::letterGrid() const {
    return m_letterGrid;
}

const std::string& Puzzle::letterAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(m_letterGrid.size())) {
        return kNoLetter;
    }
    const std::vector<std::string>& column = m_letterGrid[static_cast<std::size_t>(x)];
    return y < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(y)] : kNoLetter;
}

const std::vector<WordObject>& Puzzle::remainingWords() const {
    return m_remainingWords;
}

const std::vector<WordObject>& Puzzle::foundWords() const {
    return m_foundWords;
}

const std::vector<WordObject>& Puzzle::loadedWords() const {
    return m_loadedWords;
}

bool Puzzle::puzzleRestored() const {
    return m_restored;
}

bool Puzzle::gameFinished() const {
    return m_remainingWords.empty();
}

std::optional<WordObject> Puzzle::foundWordAt(engine::Vec2 cell) const {
    const int x = toCell(cell.x);
    const int y = toCell(cell.y);
    for (auto word = m_foundWords.rbegin(); word != m_foundWords.rend(); ++word) {
        const std::optional<WordSpan> span = WordSpan::onPuzzle(*word, cellsPerSide());
        if (span && span->covers(x, y)) {
            return *word;
        }
    }
    return std::nullopt;
}

std::string Puzzle::wordListText() const {
    // One space between words and none before the first, so the centred lines centre on the
    // words (a leading space put the first line off the middle).
    std::string text;
    for (const WordObject& word : m_remainingWords) {
        if (!text.empty()) {
            text += " ";
        }
        text += word.word;
    }
    return text;
}

// --- The drag ------------------------------------------------------------------------------------

bool Puzzle::beginSelection(engine::Vec2 cell) {
    const std::string& letter = letterAt(toCell(cell.x), toCell(cell.y));
    if (m_touchBegan || m_countdown.timerUp() || gameFinished() || letter.empty()) {
        return false;
    }
    m_start = cell;
    m_selectedWord = letter;
    m_dragStep.reset();
    m_touchBegan = true;
    return true;
}

BandGeometry::DragLine Puzzle::followFinger(engine::Vec2 finger) {
    const BandGeometry::DragLine line = BandGeometry::follow(m_start, finger, m_dragStep, cellsPerSide());
    m_dragStep = line.step;
    m_selectionDirection = BandGeometry::classify(m_start, line.end);
    m_bandEnd = line.end;
    // The letters under the band, so what is matched is what is shown.
    m_selectedWord = lettersBetween(m_start, line.end);
    return line;
}

std::optional<WordObject> Puzzle::endSelection() {
    m_touchBegan = false;
    if (!m_remainingWords.empty()) {
        m_bandEnd = {0.0f, 0.0f};
    }
    for (auto word = m_remainingWords.begin(); word != m_remainingWords.end(); ++word) {
        if (word->word == m_selectedWord) {
            WordObject found = *word;
            m_foundWords.push_back(found);
            m_remainingWords.erase(word);
            if (m_remainingWords.empty()) {
                m_hintWord.reset();
            } else {
                m_hintWord = m_remainingWords.front();
                m_hintIndex = 0;
            }
            return found;
        }
    }
    m_selectedWord.clear();
    return std::nullopt;
}

Puzzle::LinePick Puzzle::selectLine(engine::Vec2 first, engine::Vec2 last) {
    if (!onOneLine(first, last) || !beginSelection(first)) {
        return {};
    }
    LinePick pick;
    pick.made = true;
    // The finger at the last cell's centre, in cells from the grid's corner.
    pick.line = followFinger({last.x + 0.5f, last.y + 0.5f});
    pick.found = endSelection();
    return pick;
}

bool Puzzle::onOneLine(engine::Vec2 a, engine::Vec2 b) {
    const float across = std::fabs(a.x - b.x);
    const float up = std::fabs(a.y - b.y);
    return across == 0.0f || up == 0.0f || across == up;
}

void Puzzle::cancelSelection() {
    m_touchBegan = false;
    m_bandEnd = {0.0f, 0.0f};
    m_selectedWord.clear();
}

bool Puzzle::touchBegan() const {
    return m_touchBegan;
}

engine::Vec2 Puzzle::touchedTileStartCoordinate() const {
    return m_start;
}

const std::string& Puzzle::currentSelectedWord() const {
    return m_selectedWord;
}

BandGeometry::SelectionDirection Puzzle::selectionDirection() const {
    return m_selectionDirection;
}

engine::Vec2 Puzzle::prevTouchPoint() const {
    return m_bandEnd;
}

std::string Puzzle::lettersBetween(engine::Vec2 start, engine::Vec2 end) const {
    const int sx = toCell(start.x);
    const int sy = toCell(start.y);
    const int tx = toCell(end.x);
    const int ty = toCell(end.y);
    const BandGeometry::SelectionDirection direction = BandGeometry::classify(start, end);
    int steps = 0;
    int dx = 0;
    int dy = 0;
    if (direction == BandGeometry::Vertical) {
        steps = std::abs(ty - sy);
        dy = sy < ty ? 1 : -1;
    } else if (direction == BandGeometry::Horizontal) {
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
        letters += letterAt(sx + i * dx, sy + i * dy);
    }
    return letters;
}

// --- The clock and the hint ----------------------------------------------------------------------

Countdown& Puzzle::countdown() {
    return m_countdown;
}

const Countdown& Puzzle::countdown() const {
    return m_countdown;
}

const std::optional<WordObject>& Puzzle::hintWordObject() const {
    return m_hintWord;
}

int Puzzle::hintWordObjectIndex() const {
    return m_hintIndex;
}

std::optional<Puzzle::HintLetter> Puzzle::nextHintLetter() {
    const int letters = m_hintWord ? static_cast<int>(m_hintWord->word.size()) : 0;
    const std::optional<WordSpan> span = m_hintWord ? WordSpan::onPuzzle(*m_hintWord, cellsPerSide()) : std::nullopt;
    std::optional<HintLetter> shown;
    if (span && m_hintIndex >= 0 && m_hintIndex < letters) {
        shown = HintLetter{*span, m_hintIndex};
        ++m_hintIndex;
    }
    // After the last letter the next hint starts again at the first.
    if (m_hintWord && m_hintIndex == letters) {
        m_hintIndex = 0;
    }
    return shown;
}

void Puzzle::pointHintAtFirstWord() {
    m_hintWord.reset();
    m_hintIndex = -1;
    if (!m_remainingWords.empty()) {
        m_hintWord = m_remainingWords.front();
        m_hintIndex = 0;
    }
}
