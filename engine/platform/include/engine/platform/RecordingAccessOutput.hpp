#pragma once

#include "engine/platform/AccessOutput.hpp"
#include "engine/platform/AccessTree.hpp"

#include <string>
#include <vector>

namespace engine {

/// An output that keeps what it is given, for tests and the headless driver.
class RecordingAccessOutput final : public AccessOutput {
public:
    void publish(const AccessTree& tree, unsigned focusId) override;
    void announce(const std::string& text) override;

    /// The last tree published and its focus.
    [[nodiscard]] const AccessTree& getTree() const;
    [[nodiscard]] unsigned getFocusId() const;
    /// How many times a tree was published.
    [[nodiscard]] int getPublishCount() const;
    /// Everything announced, in order.
    [[nodiscard]] const std::vector<std::string>& getAnnouncements() const;

private:
    AccessTree m_tree;
    unsigned m_focusId = 0;
    int m_publishCount = 0;
    std::vector<std::string> m_announcements;
};

} // namespace engine
