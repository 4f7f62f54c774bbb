#include "engine/platform/SettingsBatch.hpp"

#include "engine/platform/SettingsStore.hpp"

namespace engine {

SettingsBatch::SettingsBatch(SettingsStore& store) : m_store(store) {
    m_store.beginBatch();
}

SettingsBatch::~SettingsBatch() {
    m_store.commitBatch();
}

} // namespace engine
