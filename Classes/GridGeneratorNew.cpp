#include "GridGeneratorNew.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>

namespace {

constexpr int kFillLetterCount = 26;

bool isInsidePuzzle(int x, int y, int rows, int cols) {
    return x >= 0 && x < rows && y >= 0 && y < cols;
}

std::string& cellAt(LetterGrid& letterGrid, int x, int y) {
    return letterGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

const std::string& cellAt(const LetterGrid& letterGrid, int x, int y) {
    return letterGrid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

bool lineHoldsLetters(const GridGeneratorNew::Edge& edge) {
    return std::any_of(edge.cells.begin(), edge.cells.end(), [](char cell) { return cell != 0; });
}

// Every letter from the first one on must be met by the word at its place, so the word agrees
// with what it crosses and no letter lies beyond its end.
bool wordMatchesLine(const std::string& word, const GridGeneratorNew::Edge& edge) {
    const int lastPlace = std::min(edge.endEdge, static_cast<int>(edge.cells.size()));
    for (int place = std::max(edge.someValEdge, 1); place <= lastPlace; ++place) {
        const char cell = edge.cells[static_cast<std::size_t>(place - 1)];
        if (cell == 0) {
            continue;
        }
        if (word.size() < static_cast<std::size_t>(place) || word[static_cast<std::size_t>(place - 1)] != cell) {
            return false;
        }
    }
    return true;
}

bool isAlreadyPlaced(const std::string& word, const std::vector<WordObject>& placedWords) {
    return std::any_of(placedWords.begin(), placedWords.end(),
                       [&word](const WordObject& placed) { return placed.word == word; });
}

void writeWord(LetterGrid& letterGrid, const std::string& word, int x, int y, int directionIndex) {
    const CellStep step = WordDirection::stepForIndex(directionIndex);
    for (const char letter : word) {
        cellAt(letterGrid, x, y) = std::string(1, letter);
        x += step.dx;
        y += step.dy;
    }
}

} // namespace

GridGeneratorNew::GridGeneratorNew(RandomSource& random) : m_random(random) {}

void GridGeneratorNew::populate(LetterGrid& letterGrid, const WordsByLength& wordsByLength,
                                std::vector<WordObject>& placedWords, int minWordLength, int maxWordLength, int rows,
                                int cols) {
    placedWords.clear();
    // The grid must hold every cell the puzzle addresses.
    if (!letterGridCovers(letterGrid, rows, cols)) {
        engine::Log::write("GRID", "letter grid smaller than the puzzle " + std::to_string(rows) + " x " +
                                       std::to_string(cols) + ": nothing generated");
        return;
    }

    int attemptsLeft = kMaxAttempts;
    int wordsPlaced = 0;
    while (attemptsLeft > 0) {
        --attemptsLeft;
        // x is drawn before y.
        const int x = getRandomPoint(0, rows - 1);
        const int y = getRandomPoint(0, cols - 1);
        const std::optional<WordObject> attempt =
            populateGrid(x, y, letterGrid, wordsByLength, placedWords, minWordLength, maxWordLength, rows, cols);
        if (attempt && !attempt->word.empty()) {
            ++wordsPlaced;
            placedWords.push_back(*attempt);
        }
        if (wordsPlaced == kMaxWords) {
            break;
        }
    }

    // Column by column, bottom to top.
    for (int x = 0; x < rows; ++x) {
        for (int y = 0; y < cols; ++y) {
            std::string& cell = cellAt(letterGrid, x, y);
            if (cell.empty()) {
                cell = std::string(1, static_cast<char>('A' + getRandomPoint(0, kFillLetterCount - 1)));
            }
        }
    }
}

std::optional<WordObject> GridGeneratorNew::populateGrid(int x, int y, LetterGrid& letterGrid,
                                                         const WordsByLength& wordsByLength,
                                                         const std::vector<WordObject>& placedWords, int minWordLength,
                                                         int maxWordLength, int rows, int cols) {
    // The same line getLongestEdgeWithOtherValues would pick from all eight (the same draw, and
    // looking along a line draws nothing), without walking the seven others.
    Edge edge;
    edge.directionIndex = getRandomPoint(0, WordDirection::kCount - 1);
    populateEdge(letterGrid, edge, x, y, rows, cols);
    WordObject wordObject;
    wordObject.word = findBestMatchForGivenEdge(edge, wordsByLength, minWordLength, maxWordLength);
    wordObject.position = engine::Vec2{static_cast<float>(x), static_cast<float>(y)};
    wordObject.direction = getDirection(edge);
    // A table filed by hand may hold a word longer than its length key: it cannot be placed.
    if (wordObject.word.size() > edge.cells.size()) {
        wordObject.word.clear();
    }
    if (wordObject.word.empty()) {
        return wordObject;
    }
    if (isAlreadyPlaced(wordObject.word, placedWords)) {
        return std::nullopt;
    }
    writeWord(letterGrid, wordObject.word, x, y, edge.directionIndex);
    return wordObject;
}

GridGeneratorNew::edgePointStruct GridGeneratorNew::computeEdgePointsForGivenPoint(const LetterGrid& letterGrid, int x,
                                                                                   int y, int rows, int cols) {
    edgePointStruct edgePoints;
    for (int directionIndex = 0; directionIndex < WordDirection::kCount; ++directionIndex) {
        Edge& edge = edgePoints.edges[static_cast<std::size_t>(directionIndex)];
        edge.directionIndex = directionIndex;
        populateEdge(letterGrid, edge, x, y, rows, cols);
    }
    return edgePoints;
}

void GridGeneratorNew::populateEdge(const LetterGrid& letterGrid, Edge& edge, int x, int y, int rows, int cols) {
    if (!isInsidePuzzle(x, y, rows, cols) || !cellAt(letterGrid, x, y).empty()) {
        return;
    }
    const CellStep step = WordDirection::stepForIndex(edge.directionIndex);
    edge.cells.reserve(static_cast<std::size_t>(std::max(rows, cols)));
    for (int cx = x, cy = y; isInsidePuzzle(cx, cy, rows, cols); cx += step.dx, cy += step.dy) {
        const std::string& cell = cellAt(letterGrid, cx, cy);
        edge.cells.push_back(cell.empty() ? '\0' : cell.front());
        ++edge.endEdge;
        if (!cell.empty() && edge.someValEdge < 1) {
            edge.someValEdge = edge.endEdge;
        }
        // A step of (0, 0) (an index outside the table) would never leave the puzzle.
        if (step.dx == 0 && step.dy == 0) {
            break;
        }
    }
    if (edge.someValEdge < 1) {
        edge.someValEdge = edge.endEdge;
    }
}

GridGeneratorNew::Edge GridGeneratorNew::getLongestEdgeWithOtherValues(const edgePointStruct& edgePoints) {
    return edgePoints.edges[static_cast<std::size_t>(getRandomPoint(0, WordDirection::kCount - 1))];
}

std::string GridGeneratorNew::findBestMatchForGivenEdge(const Edge& edge, const WordsByLength& wordsByLength,
                                                        int minWordLength, int maxWordLength) {
    if (edge.someValEdge < minWordLength || edge.someValEdge > maxWordLength) {
        return {};
    }
    return findBestMatchForGivenEdgeWithOtherValue(edge, wordsByLength, minWordLength, maxWordLength);
}

std::string GridGeneratorNew::findBestMatchForGivenEdgeWithOtherValue(const Edge& edge,
                                                                      const WordsByLength& wordsByLength,
                                                                      int /*minWordLength*/, int /*maxWordLength*/) {
    const int length = getRandomPoint(edge.someValEdge, edge.endEdge);
    const auto list = wordsByLength.find(length);
    if (list == wordsByLength.end() || list->second.empty()) {
        return {};
    }
    const std::vector<std::string>& candidates = list->second;
    if (!lineHoldsLetters(edge)) {
        return *select_randomly(candidates.begin(), candidates.end());
    }
    for (const std::string& tempWord : candidates) {
        if (wordMatchesLine(tempWord, edge)) {
            return tempWord;
        }
    }
    return {};
}

int GridGeneratorNew::getRandomPoint(int min, int max) {
    return m_random.getRandomPoint(min, max);
}

std::string getDirection(const GridGeneratorNew::Edge& edge) {
    return WordDirection::nameForIndex(edge.directionIndex);
}
