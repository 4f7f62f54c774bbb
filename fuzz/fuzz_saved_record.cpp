// Feeds arbitrary saved records to the record reader. Input: one byte for the grid line count,
// then the word list, found-word list and grid texts separated by NUL bytes. Nothing may crash;
// a refused record changes nothing, and an accepted one saves and restores unchanged. Every
// restored word, wherever its position lies, has a span on the grid exactly when all its
// letters' cells lie on it, the span covering those cells.
#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "WordDirection.hpp"
#include "WordSpan.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kLevel = 4;
constexpr std::string_view kMode = "Grid-7";

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

std::vector<std::string> splitAtNul(std::string_view text, std::size_t parts) {
    std::vector<std::string> pieces;
    while (pieces.size() + 1 < parts) {
        const std::size_t end = text.find('\0');
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    pieces.resize(parts);
    return pieces;
}

void checkCells(const LetterGrid& grid, int gridRow) {
    for (int x = 0; x < gridRow; ++x) {
        for (int y = 0; y < gridRow; ++y) {
            const bool inPuzzle = x < gridRow - 1 && y < gridRow - 1;
            require(grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].size() == (inPuzzle ? 1U : 0U));
        }
    }
}

// The span a word must have, worked out in 64-bit arithmetic from the truncated position.
void checkSpan(const WordObject& word, int cellsPerSide) {
    const std::optional<WordSpan> span = WordSpan::onPuzzle(word, cellsPerSide);
    const std::optional<CellStep> step = WordDirection::stepForName(word.direction);
    const auto onPuzzle = [cellsPerSide](double cell) { return cell >= 0.0 && cell < cellsPerSide; };
    const double x = std::trunc(static_cast<double>(word.position.x));
    const double y = std::trunc(static_cast<double>(word.position.y));
    const double last = static_cast<double>(word.word.size()) - 1.0;
    const bool fits = step && !word.word.empty() && onPuzzle(x) && onPuzzle(y) && onPuzzle(x + last * step->dx) &&
                      onPuzzle(y + last * step->dy);
    require(span.has_value() == fits);
    if (span) {
        require(span->x == static_cast<std::int64_t>(x) && span->y == static_cast<std::int64_t>(y));
        require(static_cast<std::size_t>(span->length) == word.word.size());
        require(span->lastX() == static_cast<std::int64_t>(x + last * step->dx));
        require(span->lastY() == static_cast<std::int64_t>(y + last * step->dy));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    const int gridRow = data[0] % 16;
    const std::vector<std::string> texts =
        splitAtNul(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), 3);

    engine::MemorySettingsStore store;
    store.setStringForKey(SettingsKeys::savedWordVector(kLevel, kMode), texts[0]);
    store.setStringForKey(SettingsKeys::savedFoundWordVector(kLevel, kMode), texts[1]);
    store.setStringForKey(SettingsKeys::savedGrid(kLevel, kMode), texts[2]);

    LetterGrid grid = makeEmptyLetterGrid(gridRow);
    std::vector<WordObject> loaded;
    std::vector<WordObject> found;
    if (!PuzzleRecord::readPuzzleDataFromJson(store, kLevel, kMode, grid, loaded, found)) {
        require(grid == makeEmptyLetterGrid(gridRow) && loaded.empty() && found.empty());
        return 0;
    }
    checkCells(grid, gridRow);
    for (const std::vector<WordObject>* words : {&loaded, &found}) {
        for (const WordObject& word : *words) {
            checkSpan(word, gridRow - 1);
        }
    }

    // What the game writes back must restore exactly.
    PuzzleRecord::writePuzzleDataToSettingsStore(store, kLevel, kMode, gridRow, 1.0f, 30.0f, loaded, found, grid);
    LetterGrid again = makeEmptyLetterGrid(gridRow);
    std::vector<WordObject> loadedAgain;
    std::vector<WordObject> foundAgain;
    require(PuzzleRecord::readPuzzleDataFromJson(store, kLevel, kMode, again, loadedAgain, foundAgain));
    require(again == grid && loadedAgain == loaded && foundAgain == found);
    return 0;
}
