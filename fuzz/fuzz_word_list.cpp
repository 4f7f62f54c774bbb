// Feeds arbitrary bytes to the word list reader as the file's text, then generates a puzzle from
// whatever it filed. Nothing may crash, and the table and the puzzle must stay well formed.
#include "GridGeneratorNew.hpp"
#include "SeededRandomSource.hpp"
#include "WordListReader.hpp"
#include "engine/core/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool hasWhiteSpace(const std::string& word) {
    return word.find_first_of(" \t\n\v\f\r") != std::string::npos;
}

void checkTable(const WordTable& table) {
    if (table.wordsByLength.empty()) {
        require(table.minWordLength == WordTable::kNoMinWordLength);
        require(table.maxWordLength == WordTable::kNoMaxWordLength);
        return;
    }
    require(table.minWordLength <= table.maxWordLength);
    for (const auto& [length, words] : table.wordsByLength) {
        require(length >= table.minWordLength && length <= table.maxWordLength);
        for (const std::string& word : words) {
            require(!hasWhiteSpace(word) && static_cast<int>(word.size()) <= length);
        }
    }
}

void checkPuzzle(const WordTable& table, std::uint32_t seed) {
    constexpr int kCells = 6;
    LetterGrid grid = makeEmptyLetterGrid(kCells + 1);
    std::vector<WordObject> placed;
    SeededRandomSource random(seed);
    GridGeneratorNew(random).populate(grid, table.wordsByLength, placed, table.minWordLength, table.maxWordLength,
                                      kCells, kCells);
    require(placed.size() <= static_cast<std::size_t>(GridGeneratorNew::kMaxWords));
    for (int x = 0; x <= kCells; ++x) {
        for (int y = 0; y <= kCells; ++y) {
            const std::size_t expected = (x < kCells && y < kCells) ? 1U : 0U;
            require(grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].size() == expected);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::Log::ScopedCapture quiet([](std::string_view, std::string_view) {});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* category : {"ANIMALS", "TV SHOWS", ""}) {
        WordTable table;
        WordListReader::readFromJsonText(text, category, table);
        checkTable(table);
        if (!table.wordsByLength.empty()) {
            checkPuzzle(table, static_cast<std::uint32_t>(size));
        }
    }
    return 0;
}
