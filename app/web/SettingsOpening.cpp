#include "SettingsOpening.hpp"

#include "engine/core/Log.hpp"
#include "engine/sdl/WebSettingsStore.hpp"

#include <utility>

namespace app {

OpenedSettings openSettingsStore(const Options& /*options*/) {
    // The page has read the store before the game started, and holds the game for this tab.
    auto store = std::make_unique<engine::WebSettingsStore>();
    if (!store->isPersistent()) {
        engine::Log::write("APP", "no IndexedDB to keep them in: settings last for this run only");
    }
    return {std::move(store), nullptr, {}};
}

engine::SqliteSettingsStore::MemoryUse settingsMemoryUse(const engine::SettingsStore& /*store*/) {
    return {};
}

} // namespace app
