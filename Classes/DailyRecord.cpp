#include "DailyRecord.hpp"

#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/SettingsBatch.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <algorithm>
#include <limits>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// Same documents as the default parse, but deep nesting cannot exhaust the stack.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

} // namespace

DailyRecord DailyRecord::read(const engine::SettingsStore& store, CalendarDate date) {
    const std::string day = date.text();
    DailyRecord record;
    record.date = date;
    record.hints = std::max(0, store.getIntegerForKey(SettingsKeys::dailyHints(day), 0));
    record.hintedWords = parseHintedWords(store.getStringForKey(SettingsKeys::dailyHintedWords(day), ""));
    record.complete = store.getBoolForKey(SettingsKeys::dailyComplete(day), false);
    record.seconds = std::max(0, store.getIntegerForKey(SettingsKeys::dailySeconds(day), 0));
    record.onTheDay = store.getBoolForKey(SettingsKeys::dailyOnTheDay(day), false);
    record.foundWords =
        PuzzleRecord::parseWordVector(store.getStringForKey(SettingsKeys::dailySavedFoundWordVector(day), ""));
    return record;
}

bool DailyRecord::isComplete(const engine::SettingsStore& store, CalendarDate date) {
    return store.getBoolForKey(SettingsKeys::dailyComplete(date.text()), false);
}

void DailyRecord::recordHint(engine::SettingsStore& store, CalendarDate date, const std::string& word) {
    const std::string day = date.text();
    const engine::SettingsBatch batch(store);
    const int hints = std::max(0, store.getIntegerForKey(SettingsKeys::dailyHints(day), 0));
    store.setIntegerForKey(SettingsKeys::dailyHints(day), hints < std::numeric_limits<int>::max() ? hints + 1 : hints);
    if (word.empty()) {
        return;
    }
    const std::string key = SettingsKeys::dailyHintedWords(day);
    std::vector<std::string> words = parseHintedWords(store.getStringForKey(key, ""));
    if (std::find(words.begin(), words.end(), word) == words.end()) {
        words.push_back(word);
        store.setStringForKey(key, hintedWordsText(words));
    }
}

void DailyRecord::recordFinished(engine::SettingsStore& store, CalendarDate date, int seconds, bool onTheDay) {
    const std::string day = date.text();
    const engine::SettingsBatch batch(store);
    store.setBoolForKey(SettingsKeys::dailyComplete(day), true);
    store.setIntegerForKey(SettingsKeys::dailySeconds(day), std::max(0, seconds));
    store.setBoolForKey(SettingsKeys::dailyOnTheDay(day), onTheDay);
}

bool DailyRecord::wasHinted(const std::string& word) const {
    return std::find(hintedWords.begin(), hintedWords.end(), word) != hintedWords.end();
}

std::string DailyRecord::hintedWordsText(const std::vector<std::string>& words) {
    if (words.empty()) {
        return {};
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const std::string& word : words) {
        writer.String(word.c_str(), static_cast<rapidjson::SizeType>(word.size()));
    }
    writer.EndArray();
    return {buffer.GetString(), buffer.GetSize()};
}

std::vector<std::string> DailyRecord::parseHintedWords(const std::string& text) {
    std::vector<std::string> words;
    if (text.empty()) {
        return words;
    }
    rapidjson::Document document;
    document.Parse<kParseFlags>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsArray()) {
        return words;
    }
    for (const rapidjson::Value& element : document.GetArray()) {
        if (element.IsString()) {
            words.emplace_back(element.GetString(), element.GetStringLength());
        }
    }
    return words;
}
