#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Every key of a settings store with its typed value, as the driver's `settings` command
/// prints it and as the store file holds it.
using StoreValue = std::variant<int, bool, std::string>;
using StoreSnapshot = std::map<std::string, StoreValue>;

/// The store printed by the driver's `settings` command; none when `json` is not such an
/// object (a line cut off by a kill, for one).
[[nodiscard]] std::optional<StoreSnapshot> parseSettingsJson(std::string_view json);

/// A store file opened the way the game opens it.
struct OpenedStore {
    /// Whether SQLite opened the file (false: the store fell back to memory).
    bool open = false;
    /// Whether opening moved the file aside as corrupt.
    bool movedAside = false;
    StoreSnapshot entries;
};

/// Opens the store file at `path`, reads every key and closes it again.
[[nodiscard]] OpenedStore openStoreFile(const std::filesystem::path& path);

/// Writes every entry of `snapshot` into the store file at `path`.
void writeStoreFile(const std::filesystem::path& path, const StoreSnapshot& snapshot);

/// What is wrong with the saved puzzle records in `snapshot`: for every category and grid-size
/// mode with a saved grid (a grid text that is not empty), the record must restore, and every word still to find and
/// every word found must read along its direction inside the grid. Empty when all is well.
[[nodiscard]] std::vector<std::string> savedRecordProblems(const StoreSnapshot& snapshot);

/// A value for messages: ints and bools as written, strings quoted and shortened.
[[nodiscard]] std::string describe(const std::optional<StoreValue>& value);
