#pragma once

#include "CommandLine.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/platform/SqliteSettingsStore.hpp"
#include "engine/platform/StoreLock.hpp"

#include <memory>
#include <string>

namespace app {

/// The settings store one run keeps, with what holds it for the run. The desktop build opens the
/// SQLite file (native/SettingsOpening.cpp), the browser build the page's store
/// (web/SettingsOpening.cpp); each links its own.
struct OpenedSettings {
    /// Null when the run must not go on.
    std::unique_ptr<engine::SettingsStore> store;
    /// Keeps the store to this process while the run lasts; null where nothing needs one.
    std::unique_ptr<engine::StoreLock> lock;
    /// Why the run must not go on with the store (another run holds it); empty when it may.
    std::string refusal;
};

/// The store of `options.settingsPath`, or of the user's data folder without one: locked for this
/// process first, and refused when another process holds it (it is then not opened at all).
[[nodiscard]] OpenedSettings openSettingsStore(const Options& options);

/// The memory the store's SQLite holds, for the memory report; nothing for other stores.
[[nodiscard]] engine::SqliteSettingsStore::MemoryUse settingsMemoryUse(const engine::SettingsStore& store);

} // namespace app
