#include "engine/actions/MoveBy.hpp"

#include "engine/scene/Node.hpp"

namespace engine {

std::unique_ptr<MoveBy> MoveBy::create(float duration, Vec2 displacement) {
    return std::make_unique<MoveBy>(duration, displacement);
}

MoveBy::MoveBy(float duration, Vec2 displacement) : ActionInterval(duration), m_displacement(displacement) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_previous = m_start;
}

void MoveBy::update(float t) {
    Node* target = getTarget();
    // Whatever moved the node since the last step shifts the whole path.
    m_start += target->getPosition() - m_previous;
    const Vec2 position = m_start + m_displacement * t;
    target->setPosition(position);
    m_previous = position;
}

} // namespace engine
