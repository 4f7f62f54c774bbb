#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Entries of nodes that may be added and retired while the list is being walked, as the
/// scheduler and the action manager need: an entry added during a walk waits until the walk
/// ends, so references into the list stay valid; a retired entry is only marked (`alive` false)
/// during a walk, is never visited again, even later in the same walk, and is erased once no
/// walk runs (at once outside a walk). `Entry` has a `bool alive` member, true when added, and a
/// `target` pointer member naming the entry's node; entries are indexed by target, so work on
/// one node's entries never looks at the others'.
template <typename Entry>
class DeferredList {
public:
    using Target = const void*;

    /// Adds an entry; during a walk it joins the list when the walk ends.
    void add(Entry entry);
    /// Retires every live entry of `target`, walked or waiting, for which `match(entry)` holds,
    /// calling `onRetire(entry)` on each once it is marked.
    template <typename Match, typename OnRetire>
    void retireIf(Target target, Match match, OnRetire onRetire);
    template <typename Match>
    void retireIf(Target target, Match match);
    /// Retires every live entry of `target`.
    template <typename OnRetire>
    void retireAll(Target target, OnRetire onRetire);
    void retireAll(Target target);
    /// Retires the first such entry only.
    template <typename Match, typename OnRetire>
    void retireFirst(Target target, Match match, OnRetire onRetire);
    /// Retires one entry reached through walk().
    void retire(Entry& entry);
    /// The first live entry of `target`, walked or waiting, for which `match(entry)` holds, or
    /// nullptr.
    template <typename Match>
    [[nodiscard]] const Entry* findLive(Target target, Match match) const;
    /// How many live entries of `target`, walked or waiting, `match(entry)` holds for.
    template <typename Match>
    [[nodiscard]] std::size_t countLive(Target target, Match match) const;
    /// How many entries are live.
    [[nodiscard]] std::size_t liveCount() const;
    /// How many targets have live entries.
    [[nodiscard]] std::size_t targetCount() const;
    /// Calls `visit(entry)` for every live entry, walked or waiting, in the order they were added.
    template <typename Visit>
    void forEachLive(Visit visit) const;
    /// Runs each pass in turn over the entries present when the walk starts, in the order they
    /// were added, calling `pass(entry)` for each entry still live when the pass reaches it.
    /// Entries added meanwhile join afterwards.
    template <typename... Passes>
    void walk(Passes... passes);

private:
    using Slot = typename std::list<Entry>::iterator;

    template <typename Match, typename OnRetire>
    void retireMatching(Target target, Match& match, OnRetire& onRetire, bool firstOnly);
    /// Marks the live entry in `slot` dead and drops it from its target's index; a walk prunes it
    /// when it ends, outside a walk eraseRetired() erases it.
    void unindex(Slot slot);
    void eraseRetired();
    template <typename Pass>
    void visit(std::size_t count, Pass& pass);
    void prune();

    // Lists keep entries in place, so references and the index stay valid as entries come and go.
    std::list<Entry> m_entries;
    std::list<Entry> m_waiting;
    // The live entries of each target, in the order they were added.
    std::unordered_map<Target, std::vector<Slot>> m_byTarget;
    // Retired outside a walk, erased once the outermost retirement ends.
    std::vector<Slot> m_retired;
    std::size_t m_liveCount = 0;
    int m_retiring = 0;
    bool m_walking = false;
    bool m_needsPrune = false;
};

template <typename Entry>
void DeferredList<Entry>::add(Entry entry) {
    std::list<Entry>& list = m_walking ? m_waiting : m_entries;
    const Target target = entry.target;
    const auto slot = list.insert(list.end(), std::move(entry));
    m_byTarget[target].push_back(slot);
    ++m_liveCount;
}

template <typename Entry>
template <typename Match, typename OnRetire>
void DeferredList<Entry>::retireIf(Target target, Match match, OnRetire onRetire) {
    retireMatching(target, match, onRetire, false);
}

template <typename Entry>
template <typename Match>
void DeferredList<Entry>::retireIf(Target target, Match match) {
    auto nothing = [](const Entry& /*entry*/) {};
    retireMatching(target, match, nothing, false);
}

template <typename Entry>
template <typename OnRetire>
void DeferredList<Entry>::retireAll(Target target, OnRetire onRetire) {
    auto every = [](const Entry& /*entry*/) { return true; };
    retireMatching(target, every, onRetire, false);
}

template <typename Entry>
void DeferredList<Entry>::retireAll(Target target) {
    retireIf(target, [](const Entry& /*entry*/) { return true; });
}

template <typename Entry>
template <typename Match, typename OnRetire>
void DeferredList<Entry>::retireFirst(Target target, Match match, OnRetire onRetire) {
    retireMatching(target, match, onRetire, true);
}

template <typename Entry>
template <typename Match, typename OnRetire>
void DeferredList<Entry>::retireMatching(Target target, Match& match, OnRetire& onRetire, bool firstOnly) {
    const auto found = m_byTarget.find(target);
    if (found == m_byTarget.end()) {
        return;
    }
    // A copy: retiring edits the index, and a callback may retire more. Nothing is erased until
    // the outermost retirement ends, so the copy stays valid.
    const std::vector<Slot> slots = found->second;
    ++m_retiring;
    for (const auto slot : slots) {
        if (!slot->alive || !match(*slot)) {
            continue;
        }
        unindex(slot);
        onRetire(*slot);
        if (firstOnly) {
            break;
        }
    }
    --m_retiring;
    eraseRetired();
}

template <typename Entry>
void DeferredList<Entry>::retire(Entry& entry) {
    const auto found = m_byTarget.find(entry.target);
    if (!entry.alive || found == m_byTarget.end()) {
        return;
    }
    const auto at = std::find_if(found->second.begin(), found->second.end(),
                                 [&entry](const Slot slot) { return &*slot == &entry; });
    if (at != found->second.end()) {
        unindex(*at);
        eraseRetired();
    }
}

template <typename Entry>
void DeferredList<Entry>::unindex(Slot slot) {
    slot->alive = false;
    --m_liveCount;
    const auto found = m_byTarget.find(slot->target);
    std::vector<Slot>& slots = found->second;
    slots.erase(std::find(slots.begin(), slots.end(), slot));
    if (slots.empty()) {
        m_byTarget.erase(found);
    }
    if (m_walking) {
        m_needsPrune = true;
    } else {
        m_retired.push_back(slot);
    }
}

template <typename Entry>
void DeferredList<Entry>::eraseRetired() {
    if (m_retiring > 0) {
        return;
    }
    // Outside a walk every entry is in m_entries.
    for (const Slot slot : m_retired) {
        m_entries.erase(slot);
    }
    m_retired.clear();
}

template <typename Entry>
template <typename Match>
const Entry* DeferredList<Entry>::findLive(Target target, Match match) const {
    const auto found = m_byTarget.find(target);
    if (found == m_byTarget.end()) {
        return nullptr;
    }
    for (const auto slot : found->second) {
        if (match(*slot)) {
            return &*slot;
        }
    }
    return nullptr;
}

template <typename Entry>
template <typename Match>
std::size_t DeferredList<Entry>::countLive(Target target, Match match) const {
    const auto found = m_byTarget.find(target);
    if (found == m_byTarget.end()) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(found->second.begin(), found->second.end(), [&match](const Slot slot) { return match(*slot); }));
}

template <typename Entry>
std::size_t DeferredList<Entry>::liveCount() const {
    return m_liveCount;
}

template <typename Entry>
std::size_t DeferredList<Entry>::targetCount() const {
    return m_byTarget.size();
}

template <typename Entry>
template <typename Visit>
void DeferredList<Entry>::forEachLive(Visit visit) const {
    for (const std::list<Entry>* list : {&m_entries, &m_waiting}) {
        for (const Entry& entry : *list) {
            if (entry.alive) {
                visit(entry);
            }
        }
    }
}

template <typename Entry>
template <typename... Passes>
void DeferredList<Entry>::walk(Passes... passes) {
    m_walking = true;
    const std::size_t count = m_entries.size();
    (visit(count, passes), ...);
    m_walking = false;
    m_entries.splice(m_entries.end(), m_waiting);
    prune();
}

template <typename Entry>
template <typename Pass>
void DeferredList<Entry>::visit(std::size_t count, Pass& pass) {
    auto slot = m_entries.begin();
    for (std::size_t i = 0; i < count; ++i, ++slot) {
        if (slot->alive) {
            pass(*slot);
        }
    }
}

template <typename Entry>
void DeferredList<Entry>::prune() {
    if (!m_needsPrune) {
        return;
    }
    m_entries.remove_if([](const Entry& entry) { return !entry.alive; });
    m_needsPrune = false;
}

} // namespace engine
