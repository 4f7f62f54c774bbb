#include "SettingsKeys.hpp"

#include "GridSizeModes.hpp"

namespace {

// Every per-category key is "Level-<n>-" followed by the rest.
std::string levelKey(int levelNumber, std::string_view rest) {
    std::string key = SettingsKeys::levelPrefix(levelNumber);
    key.append(rest);
    return key;
}

std::string recordKey(int levelNumber, std::string_view levelMode, std::string_view suffix) {
    std::string rest(levelMode);
    rest += '-';
    rest.append(suffix);
    return levelKey(levelNumber, rest);
}

std::string dailyKey(std::string_view date, std::string_view rest) {
    std::string key = SettingsKeys::dailyPrefix(date);
    key.append(rest);
    return key;
}

std::string statsGridKey(int cellsPerSide, std::string_view rest) {
    std::string key = "Stats-" + GridSizeModes::modeName(cellsPerSide) + "-";
    key.append(rest);
    return key;
}

} // namespace

std::string SettingsKeys::levelPrefix(int levelNumber) {
    return "Level-" + std::to_string(levelNumber) + "-";
}

std::string SettingsKeys::savedGridSize(int levelNumber, std::string_view levelMode) {
    return recordKey(levelNumber, levelMode, "grid_size");
}

std::string SettingsKeys::savedTime(int levelNumber, std::string_view levelMode) {
    return recordKey(levelNumber, levelMode, "time");
}

std::string SettingsKeys::savedTimeForGrid(int levelNumber, int cellsPerSide) {
    return savedTime(levelNumber, GridSizeModes::modeName(cellsPerSide));
}

std::string SettingsKeys::savedElapsed(int levelNumber, std::string_view levelMode) {
    return recordKey(levelNumber, levelMode, "elapsed");
}

std::string SettingsKeys::savedWordVector(int levelNumber, std::string_view levelMode) {
    return recordKey(levelNumber, levelMode, "word_vector");
}

std::string SettingsKeys::savedFoundWordVector(int levelNumber, std::string_view levelMode) {
    return recordKey(levelNumber, levelMode, "found_word_vector");
}

std::string SettingsKeys::savedGrid(int levelNumber, std::string_view levelMode) {
    return recordKey(levelNumber, levelMode, "grid");
}

std::string SettingsKeys::levelUnlocked(int levelNumber) {
    return levelKey(levelNumber, "unlocked");
}

std::string SettingsKeys::levelGridComplete(int levelNumber, int cellsPerSide) {
    return recordKey(levelNumber, GridSizeModes::modeName(cellsPerSide), "is-complete");
}

std::string SettingsKeys::gridComplete(int cellsPerSide) {
    return GridSizeModes::modeName(cellsPerSide) + "-is-complete";
}

std::string SettingsKeys::dailySavedElapsed(std::string_view date) {
    return dailyKey(date, "elapsed");
}

std::string SettingsKeys::dailyPrefix(std::string_view date) {
    std::string key = "Daily-";
    key.append(date);
    key += '-';
    return key;
}

std::string SettingsKeys::dailySavedGridSize(std::string_view date) {
    return dailyKey(date, "grid_size");
}

std::string SettingsKeys::dailySavedTime(std::string_view date) {
    return dailyKey(date, "time");
}

std::string SettingsKeys::dailySavedWordVector(std::string_view date) {
    return dailyKey(date, "word_vector");
}

std::string SettingsKeys::dailySavedFoundWordVector(std::string_view date) {
    return dailyKey(date, "found_word_vector");
}

std::string SettingsKeys::dailySavedGrid(std::string_view date) {
    return dailyKey(date, "grid");
}

std::string SettingsKeys::dailyHints(std::string_view date) {
    return dailyKey(date, "hints");
}

std::string SettingsKeys::dailyHintedWords(std::string_view date) {
    return dailyKey(date, "hinted_words");
}

std::string SettingsKeys::dailyComplete(std::string_view date) {
    return dailyKey(date, "is-complete");
}

std::string SettingsKeys::dailySeconds(std::string_view date) {
    return dailyKey(date, "seconds");
}

std::string SettingsKeys::dailyOnTheDay(std::string_view date) {
    return dailyKey(date, "on-the-day");
}

std::string SettingsKeys::statsGridFinished(int cellsPerSide) {
    return statsGridKey(cellsPerSide, "finished");
}

std::string SettingsKeys::statsGridBestSeconds(int cellsPerSide) {
    return statsGridKey(cellsPerSide, "best-seconds");
}

std::string SettingsKeys::statsGridTotalSeconds(int cellsPerSide) {
    return statsGridKey(cellsPerSide, "total-seconds");
}
