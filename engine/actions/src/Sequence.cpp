#include "engine/actions/Sequence.hpp"

#include "ActionParts.hpp"

#include <utility>

namespace engine {

namespace {
float totalDuration(const std::vector<std::unique_ptr<FiniteTimeAction>>& actions) {
    float total = 0.0f;
    for (const auto& action : actions) {
        total += action ? action->getDuration() : 0.0f;
    }
    return total;
}
} // namespace

std::unique_ptr<Sequence> Sequence::create(std::vector<std::unique_ptr<FiniteTimeAction>> actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

std::unique_ptr<Sequence> Sequence::createWithTwoActions(std::unique_ptr<FiniteTimeAction> first,
                                                         std::unique_ptr<FiniteTimeAction> second) {
    return create(twoParts(std::move(first), std::move(second)));
}

Sequence::Sequence(std::vector<std::unique_ptr<FiniteTimeAction>> actions)
    : FiniteTimeAction(totalDuration(actions)), m_actions(withoutEmptyParts(std::move(actions))) {}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

double Sequence::step(double dt) {
    double left = dt;
    while (m_current < m_actions.size()) {
        if (getTarget() == nullptr) {
            return 0.0;
        }
        FiniteTimeAction& action = *m_actions[m_current];
        if (!m_currentStarted) {
            // Each part starts from the node's state when the sequence reaches it.
            action.startWithTarget(getTarget());
            m_currentStarted = true;
        }
        left = action.step(left);
        if (getTarget() == nullptr) {
            // A callback inside stopped this sequence (it removed the node, say).
            return 0.0;
        }
        if (!action.isDone()) {
            return 0.0;
        }
        action.stop();
        ++m_current;
        m_currentStarted = false;
    }
    return left;
}

bool Sequence::isDone() const {
    return m_current >= m_actions.size();
}

void Sequence::stop() {
    if (m_currentStarted && m_current < m_actions.size()) {
        m_actions[m_current]->stop();
    }
    FiniteTimeAction::stop();
}

} // namespace engine
