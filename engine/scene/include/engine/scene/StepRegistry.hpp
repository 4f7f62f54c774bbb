#pragma once

#include <functional>
#include <string>

namespace engine {

class Node;

/// What a node asks of its tree's timers: per-frame updates and keyed steps, by node. The
/// platform's Scheduler is the one a director's trees run on; the scene knows only this.
class StepRegistry {
public:
    /// Steps take the elapsed seconds.
    using Step = std::function<void(float)>;

    virtual ~StepRegistry() = default;

    virtual void scheduleUpdate(Node* target) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;
    /// First after `delay`, then every `interval` (each frame for 0), `repeat + 1` times in all
    /// (`repeat` Node::RepeatForever: no end). Replaces the target's step of the same key.
    virtual void schedule(Node* target, Step step, float interval, unsigned repeat, float delay,
                          const std::string& key) = 0;
    virtual void unschedule(Node* target, const std::string& key) = 0;
    /// Removes the target's updates and steps.
    virtual void unscheduleAll(Node* target) = 0;
    [[nodiscard]] virtual bool isScheduled(const Node* target, const std::string& key) const = 0;

protected:
    StepRegistry() = default;
    StepRegistry(const StepRegistry&) = default;
    StepRegistry& operator=(const StepRegistry&) = default;
};

} // namespace engine
