#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

namespace engine {

/// An action that runs over its duration at constant speed: update(t) gets the fraction
/// 0 < t <= 1 of the duration elapsed, and exactly 1 in the frame it ends.
class ActionInterval : public FiniteTimeAction {
public:
    explicit ActionInterval(float duration);

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;
    /// Seconds elapsed since the start.
    [[nodiscard]] double getElapsed() const;

protected:
    /// Sets the node to its state at fraction t of the duration.
    virtual void update(float t) = 0;

private:
    double m_elapsed = 0.0;
    bool m_done = false;
};

} // namespace engine
