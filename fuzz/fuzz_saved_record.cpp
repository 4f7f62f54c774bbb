// Feeds arbitrary saved records to the record reader. Input: one byte for the grid line count,
// then the word list, found-word list and grid texts separated by NUL bytes. Nothing may crash;
// a refused record changes nothing, and an accepted one saves and restores unchanged.
#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "engine/Log.hpp"
#include "engine/MemorySettingsStore.hpp"

#include <cstddef>
#include <cstdint>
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

    // What the game writes back must restore exactly.
    PuzzleRecord::writePuzzleDataToSettingsStore(store, kLevel, kMode, gridRow, 1.0f, 30.0f, loaded, found, grid);
    LetterGrid again = makeEmptyLetterGrid(gridRow);
    std::vector<WordObject> loadedAgain;
    std::vector<WordObject> foundAgain;
    require(PuzzleRecord::readPuzzleDataFromJson(store, kLevel, kMode, again, loadedAgain, foundAgain));
    require(again == grid && loadedAgain == loaded && foundAgain == found);
    return 0;
}
