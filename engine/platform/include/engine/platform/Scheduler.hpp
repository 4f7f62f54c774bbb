#pragma once

#include "engine/core/DeferredList.hpp"
#include "engine/scene/StepRegistry.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

class Node;

/// The per-node timers the director runs each frame: per-frame updates first (in the order
/// they were scheduled), then keyed steps. Entries of a node that is not running wait (their
/// time does not advance); unscheduled entries never fire again, even later in the same frame.
/// Steps scheduled during a tick first run in the next one. Entries are indexed by node, so work
/// on one node's entries costs what that node has, not what all have.
class Scheduler final : public StepRegistry {
public:
    Scheduler();
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* target) override;
    void unscheduleUpdate(Node* target) override;
    /// First after `delay`, then every `interval` (each frame for 0), `repeat + 1` times in all
    /// (`repeat` RepeatForever: no end). Replaces the target's step of the same key. Missed
    /// intervals of a long frame are fired in the same frame, so a repeating step never drifts.
    void schedule(Node* target, Step step, float interval, unsigned repeat, float delay,
                  const std::string& key) override;
    void unschedule(Node* target, const std::string& key) override;
    /// Removes the target's updates and steps.
    void unscheduleAll(Node* target) override;
    [[nodiscard]] bool isScheduled(const Node* target, const std::string& key) const override;
    [[nodiscard]] bool isUpdateScheduled(const Node* target) const;
    /// Entries alive, for tests and the node-count checks.
    [[nodiscard]] std::size_t getEntryCount() const;
    /// Nodes with live entries, for tests: a node that goes takes its entries along.
    [[nodiscard]] std::size_t getIndexedNodeCount() const;

    /// Runs one frame of `dt` seconds.
    void tick(double dt);
    /// Seconds until the first entry of a running node is due: 0 when a per-frame update or a
    /// per-frame step runs (or a step is due already), infinity when nothing is scheduled. A
    /// loop with nothing else to do may wait that long before the next tick.
    [[nodiscard]] double getSecondsUntilNextStep() const;

    static constexpr unsigned RepeatForever = 0xffffffffu;

private:
    struct Entry {
        Node* target = nullptr;
        std::string key;
        Step step;
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned remaining = 0;
        bool useDelay = false;
        bool isUpdate = false;
        bool alive = true;
    };

    /// Whether `entry` is the keyed step `key`.
    [[nodiscard]] static bool isStep(const Entry& entry, const std::string& key);
    void fire(Entry& entry, double dt);

    DeferredList<Entry> m_entries;
};

} // namespace engine
