#pragma once

namespace engine {

class SettingsStore;

/// Groups the writes made to a settings store while it lives into one transaction: begins a
/// batch when made, commits it when it goes. The store must outlive it.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store);
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;

private:
    SettingsStore& m_store;
};

} // namespace engine
