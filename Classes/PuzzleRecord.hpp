#pragma once

#include "LetterGrid.hpp"
#include "WordObject.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

/// The saved puzzle record of one category (levelNumber) and grid-size mode (levelMode): five
/// keys "Level-<n>-<mode>-grid_size", "-time", "-word_vector", "-found_word_vector" and
/// "-grid". Word lists are compact JSON arrays of {"word","x","y","dir"} objects ("" for an
/// empty list); the grid is a compact JSON array of N columns of N one-letter strings. The
/// puzzle of the day keeps the same record under keys of its own ("Daily-<date>-...").
class PuzzleRecord {
public:
    /// The five keys of one record, and how the log names it.
    struct Keys {
        std::string gridSize;
        std::string time;
        std::string wordVector;
        std::string foundWordVector;
        std::string grid;
        std::string name;
        /// The seconds played on a relaxed clock (written only by relaxed play).
        std::string elapsed;

        /// "Level-<n>-<mode>-...".
        [[nodiscard]] static Keys forLevel(int levelNumber, std::string_view levelMode);
        /// "Daily-<date>-..." for the puzzle of the day of `date` ("YYYY-MM-DD").
        [[nodiscard]] static Keys forDaily(std::string_view date);
    };

    /// The word-list text of `words`: "" when empty, else e.g.
    /// [{"word":"CAT","x":0,"y":2,"dir":"right"}] (positions truncated toward zero).
    [[nodiscard]] static std::string getWordVectorJsonString(const std::vector<WordObject>& words);
    /// The grid text of the puzzle cells [0..gridRow-2][0..gridRow-2]; a cell the table lacks
    /// is written as "".
    [[nodiscard]] static std::string getGridJsonString(const LetterGrid& letterGrid, int gridRow);

    /// Writes the five keys of (levelNumber, levelMode) in one batch, in order: grid_size =
    /// gridRow, time = truncate(timerMinutes * 60 + timerSeconds), word_vector,
    /// found_word_vector, grid.
    static void writePuzzleDataToSettingsStore(engine::SettingsStore& store, int levelNumber,
                                               std::string_view levelMode, int gridRow, float timerMinutes,
                                               float timerSeconds, const std::vector<WordObject>& remainingWords,
                                               const std::vector<WordObject>& foundWords, const LetterGrid& letterGrid);
    /// The same under `keys`.
    static void writePuzzleDataToSettingsStore(engine::SettingsStore& store, const Keys& keys, int gridRow,
                                               float timerMinutes, float timerSeconds,
                                               const std::vector<WordObject>& remainingWords,
                                               const std::vector<WordObject>& foundWords, const LetterGrid& letterGrid);

    /// Restores the record of (levelNumber, levelMode) into `letterGrid` (already allocated
    /// with gridRow columns of gridRow cells, every cell ""), appending to `loadedWords` and
    /// `foundWords`. Returns true when the saved grid text gives every cell of the N x N puzzle
    /// (N = gridRow - 1) a one-letter string; then the grid and both lists are filled. Otherwise
    /// (no grid saved, or one that does not fit) returns false and changes nothing. List
    /// elements that are not objects of a string "word", integer "x" and "y" and string "dir"
    /// are skipped; a list text that does not parse gives no words.
    [[nodiscard]] static bool readPuzzleDataFromJson(const engine::SettingsStore& store, int levelNumber,
                                                     std::string_view levelMode, LetterGrid& letterGrid,
                                                     std::vector<WordObject>& loadedWords,
                                                     std::vector<WordObject>& foundWords);
    /// The same under `keys`.
    [[nodiscard]] static bool readPuzzleDataFromJson(const engine::SettingsStore& store, const Keys& keys,
                                                     LetterGrid& letterGrid, std::vector<WordObject>& loadedWords,
                                                     std::vector<WordObject>& foundWords);

    /// The words of a word-list text, skipping malformed elements; none for "" or bad JSON.
    [[nodiscard]] static std::vector<WordObject> parseWordVector(std::string_view jsonText);
    /// Fills the N x N puzzle cells of `letterGrid` from a grid text when it gives each of them
    /// a one-letter string and `letterGrid` has at least N columns of N cells; returns whether
    /// it did. On false the grid is untouched.
    [[nodiscard]] static bool parseGrid(std::string_view jsonText, int cellsPerSide, LetterGrid& letterGrid);
};
