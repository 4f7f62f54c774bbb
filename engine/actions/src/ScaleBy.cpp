#include "engine/actions/ScaleBy.hpp"

#include "engine/scene/Node.hpp"

namespace engine {

std::unique_ptr<ScaleBy> ScaleBy::create(float duration, float factor) {
    return std::make_unique<ScaleBy>(duration, factor, factor);
}

std::unique_ptr<ScaleBy> ScaleBy::create(float duration, float factorX, float factorY) {
    return std::make_unique<ScaleBy>(duration, factorX, factorY);
}

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(duration), m_factorX(factorX), m_factorY(factorY) {}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_previousX = m_startX;
    m_previousY = m_startY;
}

namespace {

// The start rescaled by what changed the scale since the last step; untouched when nothing did,
// so an action left alone lands exactly where it always has.
float follow(float start, float now, float previous) {
    return now != previous && previous != 0.0f ? start * (now / previous) : start;
}

} // namespace

void ScaleBy::update(float t) {
    Node* target = getTarget();
    m_startX = follow(m_startX, target->getScaleX(), m_previousX);
    m_startY = follow(m_startY, target->getScaleY(), m_previousY);
    const float endX = m_startX * m_factorX;
    const float endY = m_startY * m_factorY;
    if (t >= 1.0f) {
        // Exactly the product: start + (end - start) * 1 may be off by a rounding step.
        target->setScale(endX, endY);
    } else {
        target->setScale(m_startX + (endX - m_startX) * t, m_startY + (endY - m_startY) * t);
    }
    m_previousX = target->getScaleX();
    m_previousY = target->getScaleY();
}

} // namespace engine
