#pragma once

#include "CalendarDate.hpp"
#include "WordObject.hpp"

#include <string>
#include <vector>

namespace engine {
class SettingsStore;
}

/// What the settings store keeps of one puzzle of the day besides its saved puzzle record: the
/// hints bought on it, the words a hint showed a letter of, whether and how fast it was finished
/// and whether that was on its own date ("Daily-<date>-..." keys, SettingsKeys). The share text
/// and the calendar are made from it.
struct DailyRecord {
    CalendarDate date;
    int hints = 0;
    /// Each word once, in the order a hint first reached it.
    std::vector<std::string> hintedWords;
    bool complete = false;
    /// The seconds it took, once complete.
    int seconds = 0;
    bool onTheDay = false;
    /// The words found so far, in the order found (the saved record's).
    std::vector<WordObject> foundWords;

    /// The record of `date`; absent keys read as nothing done, a list that does not parse as
    /// no words.
    [[nodiscard]] static DailyRecord read(const engine::SettingsStore& store, CalendarDate date);
    /// Whether the daily of `date` was finished.
    [[nodiscard]] static bool isComplete(const engine::SettingsStore& store, CalendarDate date);
    /// A hint was bought on the daily of `date`, showing a letter of `word` ("" for none).
    static void recordHint(engine::SettingsStore& store, CalendarDate date, const std::string& word);
    /// The daily of `date` was finished in `seconds`, on its own date or not.
    static void recordFinished(engine::SettingsStore& store, CalendarDate date, int seconds, bool onTheDay);

    /// Whether a hint showed a letter of `word` before it was found.
    [[nodiscard]] bool wasHinted(const std::string& word) const;
    /// The text of "Daily-<date>-hinted_words" for a list of words: a compact JSON array of
    /// strings, "" when empty.
    [[nodiscard]] static std::string hintedWordsText(const std::vector<std::string>& words);
    /// The words of that text; the strings of the array, none when it does not parse.
    [[nodiscard]] static std::vector<std::string> parseHintedWords(const std::string& text);
};
