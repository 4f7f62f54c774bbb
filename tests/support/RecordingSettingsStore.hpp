#pragma once

#include "engine/MemorySettingsStore.hpp"
#include "engine/SettingsStore.hpp"

#include <string>
#include <vector>

/// A settings store in memory that also remembers the key of every write, in order, for tests
/// that check the order in which a screen writes its keys.
class RecordingSettingsStore final : public engine::SettingsStore {
public:
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue) const override;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue) const override;
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override;

    void setIntegerForKey(const std::string& key, int value) override;
    void setBoolForKey(const std::string& key, bool value) override;
    void setStringForKey(const std::string& key, const std::string& value) override;

    [[nodiscard]] std::vector<engine::SettingsEntry> allEntries() const override;

    /// Every key written, in order (repeats included).
    [[nodiscard]] const std::vector<std::string>& getWrites() const;
    /// Forgets the writes, keeping the values.
    void clearWrites();

private:
    engine::MemorySettingsStore m_values;
    std::vector<std::string> m_writes;
};
