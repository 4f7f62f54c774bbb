#include "engine/platform/SettingsStore.hpp"

namespace engine {

SettingsStoreHealth SettingsStore::getHealth() const {
    return {};
}

bool SettingsStore::isSaving() const {
    return false;
}

} // namespace engine
