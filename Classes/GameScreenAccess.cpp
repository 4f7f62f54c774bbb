#include "GameScreenAccess.hpp"

#include "Countdown.hpp"
#include "Stopwatch.hpp"

#include <limits>

namespace {

constexpr int kLastSecondsSaid = 10;

std::string count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string place(int row, int column) {
    return "row " + std::to_string(row) + ", column " + std::to_string(column);
}

} // namespace

std::string GameScreenAccess::found(const std::string& word, std::size_t left) {
    return "Found " + word + ", " + std::to_string(left) + " left";
}

std::optional<std::string> GameScreenAccess::countdownNews(const Countdown& clock) {
    // An absurd stored clock beyond any int is shown as it is, but has no minute worth saying.
    const bool beyondInt = clock.timerMinutes() >= static_cast<float>(std::numeric_limits<int>::max());
    if (clock.timerUp() || clock.timerPaused() || beyondInt) {
        return std::nullopt;
    }
    const auto minutes = static_cast<int>(clock.timerMinutes());
    const auto seconds = static_cast<int>(clock.timerSeconds());
    if (seconds == 0 && minutes > 0) {
        return count(minutes, "minute left", "minutes left");
    }
    if (minutes == 0 && seconds == kLastSecondsSaid) {
        return count(seconds, "second left", "seconds left");
    }
    return std::nullopt;
}

std::optional<std::string> GameScreenAccess::stopwatchNews(const Stopwatch& clock) {
    const int elapsed = clock.elapsedSeconds();
    if (clock.isPaused() || elapsed == 0 || elapsed % Stopwatch::kSecondsPerMinute != 0) {
        return std::nullopt;
    }
    return count(elapsed / Stopwatch::kSecondsPerMinute, "minute played", "minutes played");
}

std::string GameScreenAccess::hint(const std::string& word, int letterIndex, int row, int column) {
    return "Hint: " + word + ", letter " + std::to_string(letterIndex + 1) + ", " + place(row, column);
}

std::string GameScreenAccess::marked(const std::string& letter, int row, int column) {
    return letter + " marked, " + place(row, column) + ": now the word's last letter";
}

std::string GameScreenAccess::unmarked() {
    return "Mark taken off";
}

std::string GameScreenAccess::missed(const std::string& from, const std::string& to) {
    return "No word from " + from + " to " + to;
}

std::string GameScreenAccess::wordList(const std::vector<WordObject>& remaining) {
    if (remaining.empty()) {
        return "Every word found";
    }
    std::string text = "Words to find: ";
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        text += (i == 0 ? "" : ", ") + remaining[i].word;
    }
    return text;
}

std::string GameScreenAccess::clock(const std::string& shown, bool relaxed) {
    return (relaxed ? "Time played " : "Time left ") + shown;
}

std::string GameScreenAccess::coins(const std::string& shown) {
    return shown + " coins";
}

std::string GameScreenAccess::cell(const std::string& letter, bool found, bool marked) {
    return letter + (found ? ", found" : "") + (marked ? ", marked" : "");
}

std::string GameScreenAccess::grid(int cellsPerSide) {
    return "Letters, " + std::to_string(cellsPerSide) + " by " + std::to_string(cellsPerSide);
}
