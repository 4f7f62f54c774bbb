#include "engine/Scheduler.hpp"

#include "FrameTime.hpp"
#include "engine/Node.hpp"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::scheduleUpdate(Node* target) {
    if (target == nullptr || isUpdateScheduled(target)) {
        return;
    }
    Entry entry;
    entry.target = target;
    entry.isUpdate = true;
    add(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.alive && entry.isUpdate && entry.target == target) {
                entry.alive = false;
                m_needsPrune = true;
            }
        }
    }
    prune();
}

void Scheduler::schedule(Node* target, Step step, float interval, unsigned repeat, float delay,
                         const std::string& key) {
    if (target == nullptr || !step) {
        return;
    }
    unschedule(target, key);
    Entry entry;
    entry.target = target;
    entry.key = key;
    entry.step = std::move(step);
    entry.interval = std::max(0.0f, interval);
    entry.delay = std::max(0.0f, delay);
    entry.useDelay = delay > 0.0f;
    // Total fires left; RepeatForever never counts down.
    entry.remaining = repeat == RepeatForever ? RepeatForever : repeat + 1;
    add(std::move(entry));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.alive && !entry.isUpdate && entry.target == target && entry.key == key) {
                entry.alive = false;
                m_needsPrune = true;
            }
        }
    }
    prune();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.alive && entry.target == target) {
                entry.alive = false;
                m_needsPrune = true;
            }
        }
    }
    prune();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (const auto* list : {&m_entries, &m_added}) {
        for (const Entry& entry : *list) {
            if (entry.alive && !entry.isUpdate && entry.target == target && entry.key == key) {
                return true;
            }
        }
    }
    return false;
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    for (const auto* list : {&m_entries, &m_added}) {
        for (const Entry& entry : *list) {
            if (entry.alive && entry.isUpdate && entry.target == target) {
                return true;
            }
        }
    }
    return false;
}

std::size_t Scheduler::getEntryCount() const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_added}) {
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& entry) { return entry.alive; }));
    }
    return count;
}

void Scheduler::tick(double dt) {
    dt = std::max(0.0, dt);
    m_ticking = true;
    // Entries added while ticking wait in m_added, so references into m_entries stay valid.
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (entry.alive && entry.isUpdate && entry.target->isRunning()) {
            entry.target->update(static_cast<float>(dt));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (entry.alive && !entry.isUpdate && entry.target->isRunning()) {
            fire(entry, dt);
        }
    }
    m_ticking = false;
    for (Entry& entry : m_added) {
        m_entries.push_back(std::move(entry));
    }
    m_added.clear();
    prune();
}

void Scheduler::fire(Entry& entry, double dt) {
    entry.elapsed += dt;
    const auto call = [this, &entry](double seconds) {
        if (entry.remaining != RepeatForever) {
            --entry.remaining;
        }
        // Unscheduling only marks the entry, so its step stays valid while it runs.
        entry.step(static_cast<float>(seconds));
        if (entry.alive && entry.remaining == 0) {
            entry.alive = false;
            m_needsPrune = true;
        }
        return entry.alive;
    };
    if (entry.useDelay) {
        if (!hasReached(entry.elapsed, entry.delay)) {
            return;
        }
        entry.elapsed -= entry.delay;
        entry.useDelay = false;
        if (!call(entry.delay)) {
            return;
        }
        if (entry.interval <= 0.0) {
            // The delay's own frame counts as the first of a per-frame step.
            entry.elapsed = 0.0;
            return;
        }
    }
    if (entry.interval <= 0.0) {
        entry.elapsed = 0.0;
        call(dt);
        return;
    }
    // Once per elapsed interval, keeping the remainder, so the step does not drift.
    while (hasReached(entry.elapsed, entry.interval)) {
        entry.elapsed -= entry.interval;
        if (!call(entry.interval)) {
            return;
        }
    }
}

void Scheduler::add(Entry entry) {
    if (m_ticking) {
        m_added.push_back(std::move(entry));
    } else {
        m_entries.push_back(std::move(entry));
    }
}

void Scheduler::prune() {
    if (m_ticking || !m_needsPrune) {
        return;
    }
    const auto dead = [](const Entry& entry) { return !entry.alive; };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), dead), m_entries.end());
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(), dead), m_added.end());
    m_needsPrune = false;
}

} // namespace engine
