#include "engine/platform/SettingsStore.hpp"

namespace engine {

SettingsStoreHealth SettingsStore::getHealth() const {
    return {};
}

} // namespace engine
