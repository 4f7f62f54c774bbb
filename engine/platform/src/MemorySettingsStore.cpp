#include "engine/platform/MemorySettingsStore.hpp"

#include <utility>

namespace engine {

namespace {

// The stored value when it is of the asked type, else the default.
template <typename T, typename Map>
T valueOr(const Map& values, const std::string& key, const T& defaultValue) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

} // namespace

int MemorySettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    return valueOr(m_values, key, defaultValue);
}

bool MemorySettingsStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    return valueOr(m_values, key, defaultValue);
}

std::string MemorySettingsStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    return valueOr(m_values, key, defaultValue);
}

void MemorySettingsStore::setIntegerForKey(const std::string& key, int value) {
    setValue(key, Value(std::in_place_type<int>, value));
}

void MemorySettingsStore::setBoolForKey(const std::string& key, bool value) {
    setValue(key, Value(std::in_place_type<bool>, value));
}

void MemorySettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    setValue(key, Value(std::in_place_type<std::string>, value));
}

void MemorySettingsStore::beginBatch() {}

void MemorySettingsStore::commitBatch() {}

std::vector<SettingsEntry> MemorySettingsStore::allEntries() const {
    std::vector<SettingsEntry> entries;
    entries.reserve(m_values.size());
    for (const auto& [key, value] : m_values) {
        entries.push_back(SettingsEntry{key, value});
    }
    return entries;
}

void MemorySettingsStore::setValue(const std::string& key, Value value) {
    m_values[key] = std::move(value);
}

void MemorySettingsStore::clear() {
    m_values.clear();
}

} // namespace engine
