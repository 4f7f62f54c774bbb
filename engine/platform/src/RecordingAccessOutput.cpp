#include "engine/platform/RecordingAccessOutput.hpp"

namespace engine {

void RecordingAccessOutput::publish(const AccessTree& tree, unsigned focusId) {
    m_tree = tree;
    m_focusId = focusId;
    ++m_publishCount;
}

void RecordingAccessOutput::announce(const std::string& text) {
    m_announcements.push_back(text);
}

const AccessTree& RecordingAccessOutput::getTree() const {
    return m_tree;
}

unsigned RecordingAccessOutput::getFocusId() const {
    return m_focusId;
}

int RecordingAccessOutput::getPublishCount() const {
    return m_publishCount;
}

const std::vector<std::string>& RecordingAccessOutput::getAnnouncements() const {
    return m_announcements;
}

} // namespace engine
