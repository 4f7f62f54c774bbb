#include "engine/actions/RotateTo.hpp"

#include "engine/scene/Node.hpp"

#include <cmath>

namespace engine {

std::unique_ptr<RotateTo> RotateTo::create(float duration, float angle) {
    return std::make_unique<RotateTo>(duration, angle);
}

RotateTo::RotateTo(float duration, float angle) : ActionInterval(duration), m_angle(angle) {}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign of the current angle, as the turn rule wants.
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_delta = m_angle - m_start;
    if (m_delta > 180.0f) {
        m_delta -= 360.0f;
    }
    if (m_delta < -180.0f) {
        m_delta += 360.0f;
    }
}

float RotateTo::getDelta() const {
    return m_delta;
}

void RotateTo::update(float t) {
    getTarget()->setRotation(m_start + m_delta * t);
}

} // namespace engine
