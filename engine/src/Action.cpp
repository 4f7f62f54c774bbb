#include "engine/Action.hpp"

#include "FrameTime.hpp"

#include <algorithm>

namespace engine {

Action::Action() = default;
Action::~Action() = default;
void Action::startWithTarget(Node* target) {
    m_target = target;
}
void Action::stop() {
    m_target = nullptr;
}
Node* Action::getTarget() const {
    return m_target;
}
void Action::setTag(int tag) {
    m_tag = tag;
}
int Action::getTag() const {
    return m_tag;
}

FiniteTimeAction::FiniteTimeAction(float duration) : m_duration(std::max(0.0f, duration)) {}
float FiniteTimeAction::getDuration() const {
    return m_duration;
}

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
    const double duration = getDuration();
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
