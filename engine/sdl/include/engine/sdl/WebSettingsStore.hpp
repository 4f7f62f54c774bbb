#pragma once

#include "engine/platform/MemorySettingsStore.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// The settings store in the browser (built for it only): the page's IndexedDB store
/// (web/page/store.js), which the page has read whole before the game starts. Reads come from
/// the mirror made of it here; each write outside a batch, and the writes of each outermost
/// batch together, go to the page at once as one IndexedDB transaction, started before the
/// setter (or the batch's end) returns, so a write made in a frame is on its way before the
/// next one. Until the page's transaction has completed, the store is saving (isSaving), and the
/// director draws nothing, so no frame shows a write before it is on disk; the page stops
/// saying so when a transaction takes too long or fails. A transaction that fails is retried by
/// the page, which shows that progress is not being saved meanwhile; the values are served here
/// whatever happens to them there.
class WebSettingsStore final : public SettingsStore {
public:
    /// Reads what the page has read.
    WebSettingsStore();

    [[nodiscard]] int getIntegerForKey(const std::string& key, int defaultValue) const override;
    [[nodiscard]] bool getBoolForKey(const std::string& key, bool defaultValue) const override;
    [[nodiscard]] std::string getStringForKey(const std::string& key, const std::string& defaultValue) const override;

    void setIntegerForKey(const std::string& key, int value) override;
    void setBoolForKey(const std::string& key, bool value) override;
    void setStringForKey(const std::string& key, const std::string& value) override;

    void beginBatch() override;
    void commitBatch() override;

    [[nodiscard]] std::vector<SettingsEntry> allEntries() const override;

    /// lostSomeValues when the page set records aside or could not read the earlier build's
    /// store; writesAreNotKept without IndexedDB.
    [[nodiscard]] SettingsStoreHealth getHealth() const override;

    /// Whether the page has a write of this store on its way to IndexedDB, for no longer than it
    /// lets a write keep the screen waiting (web/page/store.js).
    [[nodiscard]] bool isSaving() const override;

    /// Whether the page keeps what is written (false: no IndexedDB, the values last for the visit).
    [[nodiscard]] bool isPersistent() const;

private:
    void write(const std::string& key, SettingsValue value);
    /// Hands the writes since the last commit to the page as one transaction.
    void commitWrites();

    MemorySettingsStore m_mirror;
    std::map<std::string, SettingsValue> m_unsent;
    int m_batchDepth = 0;
    bool m_persistent = false;
    bool m_lostSomeValues = false;
};

} // namespace engine
