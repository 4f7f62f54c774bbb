#pragma once

#include "engine/actions/FiniteTimeAction.hpp"

namespace engine {

/// An action with no duration: it acts once, in the first frame it advances, and leaves the
/// whole delta to what follows.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant();

    void startWithTarget(Node* target) override;
    double step(double dt) override;
    [[nodiscard]] bool isDone() const override;

protected:
    virtual void execute() = 0;

private:
    bool m_done = false;
};

} // namespace engine
