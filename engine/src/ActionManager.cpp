#include "engine/ActionManager.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"

#include <algorithm>
#include <utility>

namespace engine {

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
    // Added during an update: it waits in m_added so references into m_entries stay valid.
    (m_updating ? m_added : m_entries).push_back(std::move(entry));
    return raw;
}

void ActionManager::removeAction(Action* action) {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.alive && entry.action.get() == action) {
                entry.alive = false;
                entry.action->stop();
                m_needsPrune = true;
            }
        }
    }
    prune();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.alive && entry.target == target) {
                entry.alive = false;
                // Stopped at once: a composite still stepping sees it and goes no further.
                entry.action->stop();
                m_needsPrune = true;
            }
        }
    }
    prune();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (auto* list : {&m_entries, &m_added}) {
        for (Entry& entry : *list) {
            if (entry.alive && entry.target == target && entry.action->getTag() == tag) {
                entry.alive = false;
                entry.action->stop();
                m_needsPrune = true;
                prune();
                return;
            }
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto* list : {&m_entries, &m_added}) {
        for (const Entry& entry : *list) {
            if (entry.alive && entry.target == target && entry.action->getTag() == tag) {
                return entry.action.get();
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_added}) {
        for (const Entry& entry : *list) {
            count += entry.alive && entry.target == target ? 1 : 0;
        }
    }
    return count;
}

std::size_t ActionManager::getActionCount() const {
    std::size_t count = 0;
    for (const auto* list : {&m_entries, &m_added}) {
        count += static_cast<std::size_t>(
            std::count_if(list->begin(), list->end(), [](const Entry& entry) { return entry.alive; }));
    }
    return count;
}

void ActionManager::update(double dt) {
    m_updating = true;
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (!entry.alive || !entry.target->isRunning()) {
            continue;
        }
        if (!entry.started) {
            entry.started = true;
            entry.action->startWithTarget(entry.target);
        }
        entry.action->step(dt);
        if (entry.alive && entry.action->isDone()) {
            entry.alive = false;
            entry.action->stop();
            m_needsPrune = true;
        }
    }
    m_updating = false;
    for (Entry& entry : m_added) {
        m_entries.push_back(std::move(entry));
    }
    m_added.clear();
    prune();
}

void ActionManager::prune() {
    if (m_updating || !m_needsPrune) {
        return;
    }
    const auto dead = [](const Entry& entry) { return !entry.alive; };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), dead), m_entries.end());
    m_added.erase(std::remove_if(m_added.begin(), m_added.end(), dead), m_added.end());
    m_needsPrune = false;
}

} // namespace engine
