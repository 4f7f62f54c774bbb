#include "engine/platform/Scheduler.hpp"

#include "engine/core/FrameTime.hpp"
#include "engine/scene/Node.hpp"

#include <algorithm>
#include <limits>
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
    m_entries.add(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* target) {
    m_entries.retireIf(target, [](const Entry& entry) { return entry.isUpdate; });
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
    entry.interval = static_cast<double>(std::max(0.0f, interval));
    entry.delay = static_cast<double>(std::max(0.0f, delay));
    entry.useDelay = delay > 0.0f;
    // Total fires left; RepeatForever never counts down.
    entry.remaining = repeat == RepeatForever ? RepeatForever : repeat + 1;
    m_entries.add(std::move(entry));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    m_entries.retireIf(target, [&key](const Entry& entry) { return isStep(entry, key); });
}

void Scheduler::unscheduleAll(Node* target) {
    m_entries.retireAll(target);
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return m_entries.findLive(target, [&key](const Entry& entry) { return isStep(entry, key); }) != nullptr;
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return m_entries.findLive(target, [](const Entry& entry) { return entry.isUpdate; }) != nullptr;
}

bool Scheduler::isStep(const Entry& entry, const std::string& key) {
    return !entry.isUpdate && entry.key == key;
}

std::size_t Scheduler::getEntryCount() const {
    return m_entries.liveCount();
}

std::size_t Scheduler::getIndexedNodeCount() const {
    return m_entries.targetCount();
}

void Scheduler::tick(double dt) {
    dt = std::max(0.0, dt);
    // Updates first, then keyed steps; entries added meanwhile first run in the next tick.
    m_entries.walk(
        [dt](Entry& entry) {
            if (entry.isUpdate && entry.target->isRunning()) {
                entry.target->update(static_cast<float>(dt));
            }
        },
        [this, dt](Entry& entry) {
            if (!entry.isUpdate && entry.target->isRunning()) {
                fire(entry, dt);
            }
        });
}

double Scheduler::getSecondsUntilNextStep() const {
    double next = std::numeric_limits<double>::infinity();
    m_entries.forEachLive([&next](const Entry& entry) {
        if (!entry.target->isRunning()) {
            // Its time stands still until it runs.
            return;
        }
        double due = 0.0;
        if (entry.isUpdate) {
            due = 0.0;
        } else if (entry.useDelay) {
            due = entry.delay - entry.elapsed;
        } else if (entry.interval > 0.0) {
            due = entry.interval - entry.elapsed;
        }
        next = std::min(next, std::max(0.0, due));
    });
    return next;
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
            m_entries.retire(entry);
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

} // namespace engine
