#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// Entries that may be added and retired while the list is being walked, as the scheduler and
/// the action manager need: an entry added during a walk waits until the walk ends, so
/// references into the list stay valid; a retired entry is only marked (`alive` false), is never
/// visited again, even later in the same walk, and is erased once no walk runs. `Entry` has a
/// `bool alive` member, true when added.
template <typename Entry>
class DeferredList {
public:
    /// Adds an entry; during a walk it joins the list when the walk ends.
    void add(Entry entry);
    /// Retires every live entry, walked or waiting, for which `match(entry)` holds, calling
    /// `onRetire(entry)` on each once it is marked.
    template <typename Match, typename OnRetire>
    void retireIf(Match match, OnRetire onRetire);
    template <typename Match>
    void retireIf(Match match);
    /// Retires the first such entry only.
    template <typename Match, typename OnRetire>
    void retireFirst(Match match, OnRetire onRetire);
    /// Retires one entry reached through walk().
    void retire(Entry& entry);
    /// The first live entry, walked or waiting, for which `match(entry)` holds, or nullptr.
    template <typename Match>
    [[nodiscard]] const Entry* findLive(Match match) const;
    /// How many live entries, walked or waiting, `match(entry)` holds for.
    template <typename Match>
    [[nodiscard]] std::size_t countLive(Match match) const;
    /// How many entries are live.
    [[nodiscard]] std::size_t liveCount() const;
    /// Runs each pass in turn over the entries present when the walk starts, in the order they
    /// were added, calling `pass(entry)` for each entry still live when the pass reaches it.
    /// Entries added meanwhile join afterwards.
    template <typename... Passes>
    void walk(Passes... passes);

private:
    template <typename Match, typename OnRetire>
    void retireMatching(Match& match, OnRetire& onRetire, bool firstOnly);
    template <typename Pass>
    void visit(std::size_t count, Pass& pass);
    void prune();

    std::vector<Entry> m_entries;
    std::vector<Entry> m_waiting;
    bool m_walking = false;
    bool m_needsPrune = false;
};

template <typename Entry>
void DeferredList<Entry>::add(Entry entry) {
    (m_walking ? m_waiting : m_entries).push_back(std::move(entry));
}

template <typename Entry>
template <typename Match, typename OnRetire>
void DeferredList<Entry>::retireIf(Match match, OnRetire onRetire) {
    retireMatching(match, onRetire, false);
}

template <typename Entry>
template <typename Match>
void DeferredList<Entry>::retireIf(Match match) {
    auto nothing = [](const Entry& /*entry*/) {};
    retireMatching(match, nothing, false);
}

template <typename Entry>
template <typename Match, typename OnRetire>
void DeferredList<Entry>::retireFirst(Match match, OnRetire onRetire) {
    retireMatching(match, onRetire, true);
}

template <typename Entry>
template <typename Match, typename OnRetire>
void DeferredList<Entry>::retireMatching(Match& match, OnRetire& onRetire, bool firstOnly) {
    for (auto* list : {&m_entries, &m_waiting}) {
        for (Entry& entry : *list) {
            if (entry.alive && match(entry)) {
                retire(entry);
                onRetire(entry);
                if (firstOnly) {
                    prune();
                    return;
                }
            }
        }
    }
    prune();
}

template <typename Entry>
void DeferredList<Entry>::retire(Entry& entry) {
    entry.alive = false;
    m_needsPrune = true;
}

template <typename Entry>
template <typename Match>
const Entry* DeferredList<Entry>::findLive(Match match) const {
    for (const auto* list : {&m_entries, &m_waiting}) {
        for (const Entry& entry : *list) {
            if (entry.alive && match(entry)) {
                return &entry;
            }
        }
    }
    return nullptr;
}

template <typename Entry>
template <typename Match>
std::size_t DeferredList<Entry>::countLive(Match match) const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_waiting}) {
        count += static_cast<std::size_t>(std::count_if(
            list->begin(), list->end(), [&match](const Entry& entry) { return entry.alive && match(entry); }));
    }
    return count;
}

template <typename Entry>
std::size_t DeferredList<Entry>::liveCount() const {
    return countLive([](const Entry& /*entry*/) { return true; });
}

template <typename Entry>
template <typename... Passes>
void DeferredList<Entry>::walk(Passes... passes) {
    m_walking = true;
    const std::size_t count = m_entries.size();
    (visit(count, passes), ...);
    m_walking = false;
    for (Entry& entry : m_waiting) {
        m_entries.push_back(std::move(entry));
    }
    m_waiting.clear();
    prune();
}

template <typename Entry>
template <typename Pass>
void DeferredList<Entry>::visit(std::size_t count, Pass& pass) {
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (entry.alive) {
            pass(entry);
        }
    }
}

template <typename Entry>
void DeferredList<Entry>::prune() {
    if (m_walking || !m_needsPrune) {
        return;
    }
    const auto dead = [](const Entry& entry) { return !entry.alive; };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), dead), m_entries.end());
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), dead), m_waiting.end());
    m_needsPrune = false;
}

} // namespace engine
