#include "engine/actions/ActionInstant.hpp"

#include <algorithm>

namespace engine {

ActionInstant::ActionInstant() : FiniteTimeAction(0.0f) {}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

double ActionInstant::step(double dt) {
    if (m_done || getTarget() == nullptr) {
        m_done = true;
        return 0.0;
    }
    m_done = true;
    execute();
    return std::max(0.0, dt);
}

bool ActionInstant::isDone() const {
    return m_done;
}

} // namespace engine
