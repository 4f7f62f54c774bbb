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
