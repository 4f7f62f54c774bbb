#pragma once

#include "ProcessMemory.hpp"
#include "engine/platform/SqliteSettingsStore.hpp"
#include "engine/sdl/SdlBackend.hpp"

#include <string>

namespace app {

/// The memory the process holds at one moment, by owner, as `--memory-report` prints it.
struct MemorySnapshot {
    /// The director's clock, and the class of the screen shown.
    double seconds = 0.0;
    std::string screen;
    ProcessMemory process;
    engine::SdlBackend::MemoryUsage backend;
    engine::SqliteSettingsStore::MemoryUse settings;

    /// One JSON object, every amount in bytes: {"seconds", "screen", "kernel": {"resident",
    /// "residentPeak", "anonymous", "fileBacked", "shared"}, "heap": {"inUse", "retained",
    /// "mapped"}, "pictures": {"count", "bytes", "fullSizeBytes", "waitingBytes",
    /// "fileBytes"}, "text": {"count", "bytes"}, "renderTargets": {"count", "bytes"},
    /// "frame": {"bytes"}, "fonts": {"count", "bytes"}, "sqlite": {"pageCache", "total"}}.
    [[nodiscard]] std::string toJson() const;
};

} // namespace app
