#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace app {

/// Every key of a settings store as one JSON object with typed values, keys in order:
/// {"sounds-enabled": true, "total-coins": 100, "level-mode": "Grid-5"}.
class SettingsJson {
public:
    [[nodiscard]] static std::string toJson(const engine::SettingsStore& store);
};

} // namespace app
