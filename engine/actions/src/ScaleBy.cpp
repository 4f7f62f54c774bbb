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
}

void ScaleBy::update(float t) {
    const float endX = m_startX * m_factorX;
    const float endY = m_startY * m_factorY;
    if (t >= 1.0f) {
        // Exactly the product: start + (end - start) * 1 may be off by a rounding step.
        getTarget()->setScale(endX, endY);
        return;
    }
    getTarget()->setScale(m_startX + (endX - m_startX) * t, m_startY + (endY - m_startY) * t);
}

} // namespace engine
