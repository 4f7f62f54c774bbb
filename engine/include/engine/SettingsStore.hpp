#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A stored value with its type.
using SettingsValue = std::variant<int, bool, std::string>;

/// One stored value with its type, as the store holds it.
struct SettingsEntry {
    std::string key;
    SettingsValue value;
};

/// The persistent key-value store of int, bool and string values. Every read passes a default,
/// returned when the key is absent or holds a value of another type. Each write is durable by
/// itself before the setter returns; a write that cannot be stored is logged and its value is
/// still served for the rest of the run.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    [[nodiscard]] virtual int getIntegerForKey(const std::string& key, int defaultValue) const = 0;
    [[nodiscard]] virtual bool getBoolForKey(const std::string& key, bool defaultValue) const = 0;
    [[nodiscard]] virtual std::string getStringForKey(const std::string& key,
                                                      const std::string& defaultValue) const = 0;

    virtual void setIntegerForKey(const std::string& key, int value) = 0;
    virtual void setBoolForKey(const std::string& key, bool value) = 0;
    virtual void setStringForKey(const std::string& key, const std::string& value) = 0;

    /// Every stored key with its typed value, ordered by key.
    [[nodiscard]] virtual std::vector<SettingsEntry> allEntries() const = 0;
};

} // namespace engine
