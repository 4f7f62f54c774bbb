#pragma once

#include "WordObject.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class Countdown;
class Stopwatch;

/// What the game screen tells a screen reader, in words: the names of its grid, letters,
/// buttons and texts, and what it says as play goes on (a word found, the time, a hint, a
/// letter marked). Rows and columns are counted from 1, rows from the top as they are read.
class GameScreenAccess {
public:
    /// "Found TIGER, 4 left".
    [[nodiscard]] static std::string found(const std::string& word, std::size_t left);
    /// What the countdown says after a tick: "2 minutes left" at each whole minute, "10 seconds
    /// left" at ten seconds, nothing otherwise (its running out is the alert's to say).
    [[nodiscard]] static std::optional<std::string> countdownNews(const Countdown& clock);
    /// What the relaxed clock says after a tick: "1 minute played" at each whole minute.
    [[nodiscard]] static std::optional<std::string> stopwatchNews(const Stopwatch& clock);
    /// "Hint: TIGER, letter 2, row 3, column 4".
    [[nodiscard]] static std::string hint(const std::string& word, int letterIndex, int row, int column);
    /// "E marked, row 2, column 5: now tap or press the word's last letter".
    [[nodiscard]] static std::string marked(const std::string& letter, int row, int column);
    /// "Mark taken off".
    [[nodiscard]] static std::string unmarked();
    /// "No word from E to K".
    [[nodiscard]] static std::string missed(const std::string& from, const std::string& to);
    /// The word list's text to read: "Words to find: COW, DUCK" (or "Every word found").
    [[nodiscard]] static std::string wordList(const std::vector<WordObject>& remaining);
    /// The clock's text to read: "Time left 01 : 58", or "Time played 00 : 12" when relaxed.
    [[nodiscard]] static std::string clock(const std::string& shown, bool relaxed);
    /// "100 coins".
    [[nodiscard]] static std::string coins(const std::string& shown);
    /// A cell: its letter, ", found" when a found word crosses it, ", marked" when marked.
    [[nodiscard]] static std::string cell(const std::string& letter, bool found, bool marked);
    /// "Letters, 5 by 5".
    [[nodiscard]] static std::string grid(int cellsPerSide);
};
