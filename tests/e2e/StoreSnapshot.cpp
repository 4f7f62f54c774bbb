#include "StoreSnapshot.hpp"

#include "GridSizeModes.hpp"
#include "LetterGrid.hpp"
#include "LevelInfo.hpp"
#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "WordDirection.hpp"
#include "WordObject.hpp"
#include "WordSpan.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/SqliteSettingsStore.hpp"

#include <cstddef>
#include <rapidjson/document.h>
#include <system_error>

namespace fs = std::filesystem;

std::optional<StoreSnapshot> parseSettingsJson(std::string_view json) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        return std::nullopt;
    }
    StoreSnapshot snapshot;
    for (const auto& member : document.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        if (value.IsBool()) {
            snapshot[key] = value.GetBool();
        } else if (value.IsInt()) {
            snapshot[key] = value.GetInt();
        } else if (value.IsString()) {
            snapshot[key] = std::string(value.GetString(), value.GetStringLength());
        } else {
            return std::nullopt;
        }
    }
    return snapshot;
}

namespace {

bool hasCorruptCopy(const fs::path& path) {
    std::error_code error;
    const std::string prefix = path.filename().string() + ".corrupt-";
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

StoreSnapshot snapshotOf(const engine::SettingsStore& store) {
    StoreSnapshot snapshot;
    for (const engine::SettingsEntry& entry : store.allEntries()) {
        snapshot[entry.key] = entry.value;
    }
    return snapshot;
}

void writeEntries(engine::SettingsStore& store, const StoreSnapshot& snapshot) {
    for (const auto& [key, value] : snapshot) {
        if (const int* number = std::get_if<int>(&value)) {
            store.setIntegerForKey(key, *number);
        } else if (const bool* flag = std::get_if<bool>(&value)) {
            store.setBoolForKey(key, *flag);
        } else {
            store.setStringForKey(key, std::get<std::string>(value));
        }
    }
}

// Why `word` does not read along its direction in the N x N puzzle, or "".
std::string wordProblem(const WordObject& word, const LetterGrid& grid, int cellsPerSide) {
    if (!WordDirection::stepForName(word.direction) || word.word.empty()) {
        return "word '" + word.word + "' has direction '" + word.direction + "'";
    }
    const std::optional<WordSpan> span = WordSpan::onPuzzle(word, cellsPerSide);
    if (!span) {
        return "word '" + word.word + "' leaves the grid";
    }
    for (int i = 0; i < span->length; ++i) {
        const auto x = static_cast<std::size_t>(span->x + i * span->step.dx);
        const auto y = static_cast<std::size_t>(span->y + i * span->step.dy);
        if (grid[x][y] != std::string(1, word.word[static_cast<std::size_t>(i)])) {
            return "word '" + word.word + "' does not read along '" + word.direction + "' from (" +
                   std::to_string(span->x) + ", " + std::to_string(span->y) + ")";
        }
    }
    return {};
}

} // namespace

OpenedStore openStoreFile(const fs::path& path) {
    OpenedStore opened;
    const bool corruptBefore = hasCorruptCopy(path);
    engine::SqliteSettingsStore store(path);
    opened.open = store.isOpen();
    opened.movedAside = !corruptBefore && hasCorruptCopy(path);
    opened.entries = snapshotOf(store);
    return opened;
}

void writeStoreFile(const fs::path& path, const StoreSnapshot& snapshot) {
    engine::SqliteSettingsStore store(path);
    writeEntries(store, snapshot);
}

std::vector<std::string> savedRecordProblems(const StoreSnapshot& snapshot) {
    engine::MemorySettingsStore store;
    writeEntries(store, snapshot);
    std::vector<std::string> problems;
    for (int level = 1; level <= LevelInfo::kCategoryCount; ++level) {
        for (const GridSizeMode& mode : GridSizeModes::all()) {
            // An empty grid text is no saved puzzle: the game starts a new one.
            if (store.getStringForKey(SettingsKeys::savedGrid(level, mode.mode), "").empty()) {
                continue;
            }
            const std::string pair = "Level-" + std::to_string(level) + "-" + std::string(mode.mode) + ": ";
            const int gridRow = store.getIntegerForKey(SettingsKeys::savedGridSize(level, mode.mode), -1);
            if (!GridSizeModes::isValidGridRow(gridRow)) {
                problems.push_back(pair + "grid_size " + std::to_string(gridRow));
                continue;
            }
            LetterGrid grid = makeEmptyLetterGrid(gridRow);
            std::vector<WordObject> loaded;
            std::vector<WordObject> found;
            if (!PuzzleRecord::readPuzzleDataFromJson(store, level, mode.mode, grid, loaded, found)) {
                problems.push_back(pair + "the record does not restore");
                continue;
            }
            for (const std::vector<WordObject>* words : {&loaded, &found}) {
                for (const WordObject& word : *words) {
                    if (std::string problem = wordProblem(word, grid, gridRow - 1); !problem.empty()) {
                        problems.push_back(pair + problem);
                    }
                }
            }
        }
    }
    return problems;
}

std::string describe(const std::optional<StoreValue>& value) {
    if (!value) {
        return "(absent)";
    }
    if (const int* number = std::get_if<int>(&*value)) {
        return "int " + std::to_string(*number);
    }
    if (const bool* flag = std::get_if<bool>(&*value)) {
        return *flag ? "bool true" : "bool false";
    }
    const std::string& text = std::get<std::string>(*value);
    return "string '" + text.substr(0, 80) + (text.size() > 80 ? "...'" : "'");
}
