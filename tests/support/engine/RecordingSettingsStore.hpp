#pragma once

#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <string>
#include <vector>

/// A settings store in memory that also remembers the key of every write, in order, and the
/// keys written inside each outermost batch, for tests that check the order in which a screen
/// writes its keys and which of them it stores together.
class RecordingSettingsStore final : public engine::SettingsStore {
public:
    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue) const override;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue) const override;
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override;

    void setIntegerForKey(const std::string& key, int value) override;
    void setBoolForKey(const std::string& key, bool value) override;
    void setStringForKey(const std::string& key, const std::string& value) override;

    void beginBatch() override;
    void commitBatch() override;

    [[nodiscard]] std::vector<engine::SettingsEntry> allEntries() const override;

    /// Every key written, in order (repeats included).
    [[nodiscard]] const std::vector<std::string>& getWrites() const;
    /// The keys written inside each committed outermost batch, in order, one list per batch.
    [[nodiscard]] const std::vector<std::vector<std::string>>& getBatches() const;
    /// Whether a batch is open.
    [[nodiscard]] bool isInBatch() const;
    /// Forgets the writes and batches, keeping the values.
    void clearWrites();

private:
    void record(const std::string& key);

    engine::MemorySettingsStore m_values;
    std::vector<std::string> m_writes;
    std::vector<std::vector<std::string>> m_batches;
    std::vector<std::string> m_openBatch;
    int m_batchDepth = 0;
};
