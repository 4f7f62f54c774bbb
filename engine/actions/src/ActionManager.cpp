#include "engine/actions/ActionManager.hpp"

#include "engine/scene/Action.hpp"
#include "engine/scene/Node.hpp"

#include <utility>

namespace engine {

namespace {
// Stopped at once: a composite still stepping sees it and goes no further.
constexpr auto kStopRetired = [](const auto& entry) { entry.action->stop(); };
} // namespace

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target) {
    if (!action || target == nullptr) {
        return nullptr;
    }
    Action* raw = action.get();
    Entry entry;
    entry.target = target;
    entry.action = std::move(action);
    entry.addedInFrame = m_frame;
    m_entries.add(std::move(entry));
    return raw;
}

void ActionManager::removeAction(Action* action, const Node* target) {
    m_entries.retireFirst(
        target, [action](const Entry& entry) { return entry.action.get() == action; }, kStopRetired);
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    m_entries.retireAll(target, kStopRetired);
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    m_entries.retireFirst(
        target, [tag](const Entry& entry) { return isTagged(entry, tag); }, kStopRetired);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* found = m_entries.findLive(target, [tag](const Entry& entry) { return isTagged(entry, tag); });
    return found != nullptr ? found->action.get() : nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return m_entries.countLive(target, [](const Entry& /*entry*/) { return true; });
}

std::size_t ActionManager::getActionCount() const {
    return m_entries.liveCount();
}

std::size_t ActionManager::getIndexedNodeCount() const {
    return m_entries.targetCount();
}

bool ActionManager::hasRunningActions() const {
    bool running = false;
    m_entries.forEachLive([&running](const Entry& entry) { running = running || entry.target->isRunning(); });
    return running;
}

void ActionManager::beginFrame() {
    ++m_frame;
}

void ActionManager::update(double dt) {
    m_entries.walk([this, dt](Entry& entry) {
        if (entry.addedInFrame == m_frame || !entry.target->isRunning()) {
            return;
        }
        if (!entry.started) {
            entry.started = true;
            entry.action->startWithTarget(entry.target);
        }
        entry.action->step(dt);
        if (entry.alive && entry.action->isDone()) {
            m_entries.retire(entry);
            entry.action->stop();
        }
    });
}

bool ActionManager::isTagged(const Entry& entry, int tag) {
    return entry.action->getTag() == tag;
}

} // namespace engine
