#include "RecordingSettingsStore.hpp"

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
    m_writes.push_back(key);
    m_values.setIntegerForKey(key, value);
}

void RecordingSettingsStore::setBoolForKey(const std::string& key, bool value) {
    m_writes.push_back(key);
    m_values.setBoolForKey(key, value);
}

void RecordingSettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    m_writes.push_back(key);
    m_values.setStringForKey(key, value);
}

std::vector<engine::SettingsEntry> RecordingSettingsStore::allEntries() const {
    return m_values.allEntries();
}

const std::vector<std::string>& RecordingSettingsStore::getWrites() const {
    return m_writes;
}

void RecordingSettingsStore::clearWrites() {
    m_writes.clear();
}
