#pragma once

#include "engine/platform/SettingsStore.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// A settings store that keeps its values in memory only, for tests and as the mirror that
/// serves the reads of the file store. A value stored under one type reads as the default under
/// another. Every write takes effect at once, so batches group nothing here.
class MemorySettingsStore final : public SettingsStore {
public:
    using Value = SettingsValue;

    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue) const override;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue) const override;
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override;

    void setIntegerForKey(const std::string& key, int value) override;
    void setBoolForKey(const std::string& key, bool value) override;
    void setStringForKey(const std::string& key, const std::string& value) override;

    void beginBatch() override;
    void commitBatch() override;

    [[nodiscard]] std::vector<SettingsEntry> allEntries() const override;

    /// Stores a value of any of the three types under a key, replacing what it held.
    void setValue(const std::string& key, Value value);
    /// Forgets every key.
    void clear();

private:
    std::map<std::string, Value> m_values;
};

} // namespace engine
