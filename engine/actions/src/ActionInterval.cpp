#include "engine/actions/ActionInterval.hpp"

#include "engine/core/FrameTime.hpp"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float duration) : FiniteTimeAction(duration) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    m_done = false;
}

double ActionInterval::step(double dt) {
    if (m_done || getTarget() == nullptr) {
        m_done = true;
        return 0.0;
    }
    m_elapsed += std::max(0.0, dt);
    const auto duration = static_cast<double>(getDuration());
    if (hasReached(m_elapsed, duration)) {
        m_done = true;
        update(1.0f);
        return std::max(0.0, m_elapsed - duration);
    }
    update(static_cast<float>(m_elapsed / duration));
    return 0.0;
}

bool ActionInterval::isDone() const {
    return m_done;
}
double ActionInterval::getElapsed() const {
    return m_elapsed;
}

} // namespace engine
