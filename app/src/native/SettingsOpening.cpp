#include "SettingsOpening.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/sdl/SdlPaths.hpp"

#include <filesystem>
#include <utility>

namespace app {

namespace {

constexpr const char* kTag = "APP";

} // namespace

OpenedSettings openSettingsStore(const Options& options) {
    std::filesystem::path path = options.settingsPath;
    if (path.empty()) {
        const std::filesystem::path folder = engine::SdlPaths::userDataFolder("vekatolmik", "veka-tolmik");
        if (folder.empty()) {
            engine::Log::write(kTag, "no user data folder: settings last for this run only");
            return {std::make_unique<engine::MemorySettingsStore>(), nullptr, {}};
        }
        path = folder / "settings.sqlite";
    }
    // Locked before it is opened: two runs on one store would each write over what the other
    // stored (a reward counted once instead of twice).
    auto lock = std::make_unique<engine::StoreLock>(path);
    if (lock->getState() == engine::StoreLock::State::HeldElsewhere) {
        const long holder = lock->getHolder();
        return {nullptr, nullptr,
                "the settings store " + path.string() + " is in use by another Veka Tolmik" +
                    (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                    ": this one ends without touching it"};
    }
    auto store = std::make_unique<engine::SqliteSettingsStore>(path);
    if (lock->getState() == engine::StoreLock::State::Unavailable && !store->isReadOnly()) {
        engine::Log::write(kTag, "cannot lock " + lock->getPath().string() +
                                     ": a second run on this store at the same time would not be turned away");
    }
    return {std::move(store), std::move(lock), {}};
}

engine::SqliteSettingsStore::MemoryUse settingsMemoryUse(const engine::SettingsStore& store) {
    if (const auto* sqlite = dynamic_cast<const engine::SqliteSettingsStore*>(&store)) {
        return sqlite->getMemoryUse();
    }
    return {};
}

} // namespace app
