#include "PuzzleRecord.hpp"

#include "SettingsKeys.hpp"
#include "WordSpan.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <climits>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// Same documents as the default parse, but deep nesting cannot exhaust the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Truncation toward zero that stays defined for values no int can hold (a restored position
// of INT_MAX becomes 2^31 as a float).
int truncateToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<float>(INT_MIN)) {
        return INT_MIN;
    }
    if (value >= static_cast<float>(INT_MAX)) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

void writeString(JsonWriter& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void writeWordObject(JsonWriter& writer, const WordObject& wordObject) {
    writer.StartObject();
    writer.Key("word");
    writeString(writer, wordObject.word);
    writer.Key("x");
    writer.Int(truncateToInt(wordObject.position.x));
    writer.Key("y");
    writer.Int(truncateToInt(wordObject.position.y));
    writer.Key("dir");
    writeString(writer, wordObject.direction);
    writer.EndObject();
}

const rapidjson::Value* memberOf(const rapidjson::Value& object, const char* name) {
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

std::string stringOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

// A list element the game wrote itself; anything else is skipped.
std::optional<WordObject> wordObjectFrom(const rapidjson::Value& element) {
    if (!element.IsObject()) {
        return std::nullopt;
    }
    const rapidjson::Value* word = memberOf(element, "word");
    const rapidjson::Value* x = memberOf(element, "x");
    const rapidjson::Value* y = memberOf(element, "y");
    const rapidjson::Value* direction = memberOf(element, "dir");
    if (word == nullptr || !word->IsString() || x == nullptr || !x->IsInt() || y == nullptr || !y->IsInt() ||
        direction == nullptr || !direction->IsString()) {
        return std::nullopt;
    }
    WordObject wordObject;
    wordObject.word = stringOf(*word);
    wordObject.position = engine::Vec2{static_cast<float>(x->GetInt()), static_cast<float>(y->GetInt())};
    wordObject.direction = stringOf(*direction);
    return wordObject;
}

// Every column an array of `side` one-letter strings, and exactly `side` columns.
bool gridTextFits(const rapidjson::Value& columns, rapidjson::SizeType side) {
    if (!columns.IsArray() || columns.Size() != side) {
        return false;
    }
    for (const rapidjson::Value& column : columns.GetArray()) {
        if (!column.IsArray() || column.Size() != side) {
            return false;
        }
        for (const rapidjson::Value& cell : column.GetArray()) {
            if (!cell.IsString() || cell.GetStringLength() != 1) {
                return false;
            }
        }
    }
    return true;
}

// Words edited off the grid stay in the record, so it plays on and saves back unchanged; they
// get no band and no hint, which one line explains.
void reportWordsOffThePuzzle(const std::string& recordName, int cellsPerSide, const std::vector<WordObject>& remaining,
                             const std::vector<WordObject>& found) {
    std::size_t offThePuzzle = 0;
    for (const std::vector<WordObject>* words : {&remaining, &found}) {
        for (const WordObject& word : *words) {
            if (!WordSpan::onPuzzle(word, cellsPerSide)) {
                ++offThePuzzle;
            }
        }
    }
    if (offThePuzzle > 0) {
        engine::Log::write("RECORD", std::to_string(offThePuzzle) + " saved words of " + recordName +
                                         " do not lie on the grid: they get no band and no hint");
    }
}

void append(std::vector<WordObject>& to, std::vector<WordObject> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

} // namespace

std::string PuzzleRecord::getWordVectorJsonString(const std::vector<WordObject>& words) {
    if (words.empty()) {
        return {};
    }
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartArray();
    for (const WordObject& wordObject : words) {
        writeWordObject(writer, wordObject);
    }
    writer.EndArray();
    return {buffer.GetString(), buffer.GetSize()};
}

std::string PuzzleRecord::getGridJsonString(const LetterGrid& letterGrid, int gridRow) {
    static const std::string kMissingCell;
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartArray();
    for (int x = 0; x < gridRow - 1; ++x) {
        const auto column = static_cast<std::size_t>(x);
        writer.StartArray();
        for (int y = 0; y < gridRow - 1; ++y) {
            const auto row = static_cast<std::size_t>(y);
            const bool present = column < letterGrid.size() && row < letterGrid[column].size();
            writeString(writer, present ? letterGrid[column][row] : kMissingCell);
        }
        writer.EndArray();
    }
    writer.EndArray();
    return {buffer.GetString(), buffer.GetSize()};
}

PuzzleRecord::Keys PuzzleRecord::Keys::forLevel(int levelNumber, std::string_view levelMode) {
    return {SettingsKeys::savedGridSize(levelNumber, levelMode),
            SettingsKeys::savedTime(levelNumber, levelMode),
            SettingsKeys::savedWordVector(levelNumber, levelMode),
            SettingsKeys::savedFoundWordVector(levelNumber, levelMode),
            SettingsKeys::savedGrid(levelNumber, levelMode),
            SettingsKeys::levelPrefix(levelNumber) + std::string(levelMode),
            SettingsKeys::savedElapsed(levelNumber, levelMode)};
}

PuzzleRecord::Keys PuzzleRecord::Keys::forDaily(std::string_view date) {
    return {SettingsKeys::dailySavedGridSize(date),   SettingsKeys::dailySavedTime(date),
            SettingsKeys::dailySavedWordVector(date), SettingsKeys::dailySavedFoundWordVector(date),
            SettingsKeys::dailySavedGrid(date),       "the daily of " + std::string(date),
            SettingsKeys::dailySavedElapsed(date)};
}

void PuzzleRecord::writePuzzleDataToSettingsStore(engine::SettingsStore& store, int levelNumber,
                                                  std::string_view levelMode, int gridRow, float timerMinutes,
                                                  float timerSeconds, const std::vector<WordObject>& remainingWords,
                                                  const std::vector<WordObject>& foundWords,
                                                  const LetterGrid& letterGrid) {
    writePuzzleDataToSettingsStore(store, Keys::forLevel(levelNumber, levelMode), gridRow, timerMinutes, timerSeconds,
                                   remainingWords, foundWords, letterGrid);
}

void PuzzleRecord::writePuzzleDataToSettingsStore(engine::SettingsStore& store, const Keys& keys, int gridRow,
                                                  float timerMinutes, float timerSeconds,
                                                  const std::vector<WordObject>& remainingWords,
                                                  const std::vector<WordObject>& foundWords,
                                                  const LetterGrid& letterGrid) {
    // One transaction: a kill keeps the whole record as it was or as it is now, never a mix.
    const engine::SettingsBatch batch(store);
    store.setIntegerForKey(keys.gridSize, gridRow);
    store.setIntegerForKey(keys.time, truncateToInt(timerMinutes * 60.0f + timerSeconds));
    store.setStringForKey(keys.wordVector, getWordVectorJsonString(remainingWords));
    store.setStringForKey(keys.foundWordVector, getWordVectorJsonString(foundWords));
    store.setStringForKey(keys.grid, getGridJsonString(letterGrid, gridRow));
}

bool PuzzleRecord::readPuzzleDataFromJson(const engine::SettingsStore& store, int levelNumber,
                                          std::string_view levelMode, LetterGrid& letterGrid,
                                          std::vector<WordObject>& loadedWords, std::vector<WordObject>& foundWords) {
    return readPuzzleDataFromJson(store, Keys::forLevel(levelNumber, levelMode), letterGrid, loadedWords, foundWords);
}

bool PuzzleRecord::readPuzzleDataFromJson(const engine::SettingsStore& store, const Keys& keys, LetterGrid& letterGrid,
                                          std::vector<WordObject>& loadedWords, std::vector<WordObject>& foundWords) {
    std::vector<WordObject> remaining = parseWordVector(store.getStringForKey(keys.wordVector, ""));
    std::vector<WordObject> found = parseWordVector(store.getStringForKey(keys.foundWordVector, ""));
    const std::string gridText = store.getStringForKey(keys.grid, "");
    if (gridText.empty()) {
        return false;
    }
    const int cellsPerSide = static_cast<int>(letterGrid.size()) - 1;
    // A grid that does not fill the puzzle could never be finished: generate a new one instead.
    if (!parseGrid(gridText, cellsPerSide, letterGrid)) {
        engine::Log::write("RECORD", "saved grid of " + keys.name + " does not fill a " + std::to_string(cellsPerSide) +
                                         " x " + std::to_string(cellsPerSide) + " puzzle: starting a new one");
        return false;
    }
    reportWordsOffThePuzzle(keys.name, cellsPerSide, remaining, found);
    append(loadedWords, std::move(remaining));
    append(foundWords, std::move(found));
    return true;
}

std::vector<WordObject> PuzzleRecord::parseWordVector(std::string_view jsonText) {
    std::vector<WordObject> words;
    if (jsonText.empty()) {
        return words;
    }
    rapidjson::Document document;
    document.Parse<kParseFlags>(jsonText.data(), jsonText.size());
    if (document.HasParseError() || !document.IsArray()) {
        return words;
    }
    for (const rapidjson::Value& element : document.GetArray()) {
        if (std::optional<WordObject> wordObject = wordObjectFrom(element)) {
            words.push_back(std::move(*wordObject));
        }
    }
    return words;
}

bool PuzzleRecord::parseGrid(std::string_view jsonText, int cellsPerSide, LetterGrid& letterGrid) {
    if (jsonText.empty() || !letterGridCovers(letterGrid, cellsPerSide, cellsPerSide)) {
        return false;
    }
    const auto side = static_cast<std::size_t>(cellsPerSide);
    rapidjson::Document document;
    document.Parse<kParseFlags>(jsonText.data(), jsonText.size());
    if (document.HasParseError() || !gridTextFits(document, static_cast<rapidjson::SizeType>(side))) {
        return false;
    }
    for (rapidjson::SizeType x = 0; x < side; ++x) {
        const rapidjson::Value& column = document[x];
        for (rapidjson::SizeType y = 0; y < side; ++y) {
            letterGrid[x][y] = stringOf(column[y]);
        }
    }
    return true;
}
