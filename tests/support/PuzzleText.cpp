#include "PuzzleText.hpp"

#include <cstddef>

std::vector<std::string> PuzzleText::rowsOf(const LetterGrid& grid, int cells) {
    std::vector<std::string> rows;
    for (int y = cells - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < cells; ++x) {
            row += grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> PuzzleText::wordsOf(const std::vector<WordObject>& placed) {
    std::vector<std::string> words;
    for (const WordObject& word : placed) {
        words.push_back(word.word + " " + std::to_string(static_cast<int>(word.position.x)) + "," +
                        std::to_string(static_cast<int>(word.position.y)) + " " + word.direction);
    }
    return words;
}
