#include "engine/actions/Spawn.hpp"

#include "ActionParts.hpp"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
float longestDuration(const std::vector<std::unique_ptr<FiniteTimeAction>>& actions) {
    float longest = 0.0f;
    for (const auto& action : actions) {
        longest = std::max(longest, action ? action->getDuration() : 0.0f);
    }
    return longest;
}
} // namespace

std::unique_ptr<Spawn> Spawn::create(std::vector<std::unique_ptr<FiniteTimeAction>> actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

std::unique_ptr<Spawn> Spawn::createWithTwoActions(std::unique_ptr<FiniteTimeAction> first,
                                                   std::unique_ptr<FiniteTimeAction> second) {
    return create(twoParts(std::move(first), std::move(second)));
}

Spawn::Spawn(std::vector<std::unique_ptr<FiniteTimeAction>> actions)
    : FiniteTimeAction(longestDuration(actions)), m_actions(withoutEmptyParts(std::move(actions))) {}

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
    for (auto& action : m_actions) {
        action->startWithTarget(target);
    }
}

double Spawn::step(double dt) {
    if (m_done || getTarget() == nullptr) {
        m_done = true;
        return 0.0;
    }
    bool allDone = true;
    double leftOver = dt;
    for (auto& action : m_actions) {
        if (action->isDone()) {
            continue;
        }
        const double left = action->step(dt);
        if (getTarget() == nullptr) {
            // A callback inside stopped this spawn (it removed the node, say).
            return 0.0;
        }
        if (action->isDone()) {
            action->stop();
            leftOver = std::min(leftOver, left);
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        return 0.0;
    }
    m_done = true;
    return leftOver;
}

bool Spawn::isDone() const {
    return m_done;
}

void Spawn::stop() {
    for (auto& action : m_actions) {
        action->stop();
    }
    FiniteTimeAction::stop();
}

} // namespace engine
