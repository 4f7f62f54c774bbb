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

/// What the player is to be told about a store: whether all that was stored came back, and
/// whether what is written now is kept.
struct SettingsStoreHealth {
    /// Some stored values could not be read when the store was opened (a damaged file or
    /// record, set aside where it cannot harm); what could be read was kept.
    bool lostSomeValues = false;
    /// Writes are not kept beyond this run (a store that cannot be written, or none at all).
    bool writesAreNotKept = false;
};

/// The persistent key-value store of int, bool and string values. Every read passes a default,
/// returned when the key is absent or holds a value of another type. Each write is durable by
/// itself before the setter returns, unless it is made inside a batch (beginBatch); a write that
/// cannot be stored is logged and its value is still served for the rest of the run.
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

    /// Starts grouping writes into one transaction, which the matching commitBatch() stores: a
    /// crash keeps either all the writes of a batch or none of them. Batches nest; only the
    /// outermost commit stores. Reads see each write at once, inside a batch too. SettingsBatch
    /// pairs the two calls.
    virtual void beginBatch() = 0;
    /// Ends the innermost batch; ending the outermost one makes its writes durable together.
    virtual void commitBatch() = 0;

    /// Every stored key with its typed value, ordered by key.
    [[nodiscard]] virtual std::vector<SettingsEntry> allEntries() const = 0;

    /// How the store stands; a store that says nothing is sound.
    [[nodiscard]] virtual SettingsStoreHealth getHealth() const;

    /// Whether a write made is still on its way to being durable, so a frame drawn now could
    /// show what a crash would lose: for a store whose writes complete after the setter returns
    /// (the browser's). The director draws nothing meanwhile. A store that cannot keep up says
    /// false again after a short while, so the screen never freezes for long. False by default:
    /// a store that writes before the setter returns is never saving.
    [[nodiscard]] virtual bool isSaving() const;
};

} // namespace engine
