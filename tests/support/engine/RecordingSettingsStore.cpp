#include "RecordingSettingsStore.hpp"

#include <utility>

int RecordingSettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return m_values.getIntegerForKey(key, defaultValue);
}

bool RecordingSettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return m_values.getBoolForKey(key, defaultValue);
}

std::string RecordingSettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return m_values.getStringForKey(key, defaultValue);
}

void RecordingSettingsStore::setIntegerForKey(const std::string& key, int value) {
    record(key);
    m_values.setIntegerForKey(key, value);
}

void RecordingSettingsStore::setBoolForKey(const std::string& key, bool value) {
    record(key);
    m_values.setBoolForKey(key, value);
}

void RecordingSettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    record(key);
    m_values.setStringForKey(key, value);
}

std::vector<engine::SettingsEntry> RecordingSettingsStore::allEntries() const {
    return m_values.allEntries();
}

void RecordingSettingsStore::beginBatch() {
    ++m_batchDepth;
}

void RecordingSettingsStore::commitBatch() {
    if (m_batchDepth > 0 && --m_batchDepth == 0) {
        m_batches.push_back(std::move(m_openBatch));
        m_openBatch.clear();
    }
}

const std::vector<std::string>& RecordingSettingsStore::getWrites() const {
    return m_writes;
}

const std::vector<std::vector<std::string>>& RecordingSettingsStore::getBatches() const {
    return m_batches;
}

bool RecordingSettingsStore::isInBatch() const {
    return m_batchDepth > 0;
}

void RecordingSettingsStore::clearWrites() {
    m_writes.clear();
    m_batches.clear();
    m_openBatch.clear();
}

void RecordingSettingsStore::record(const std::string& key) {
    m_writes.push_back(key);
    if (m_batchDepth > 0) {
        m_openBatch.push_back(key);
    }
}
