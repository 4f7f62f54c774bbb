#pragma once

#include <string>

namespace engine {

struct AccessTree;

/// Where the accessibility tree and what is said go: in the browser the page, which mirrors the
/// tree as DOM elements over the canvas and reads the announcements out through a live region.
class AccessOutput {
public:
    virtual ~AccessOutput() = default;

    /// The tree changed (or is new); `focusId` is the entry with the keyboard focus, 0 for none.
    virtual void publish(const AccessTree& tree, unsigned focusId) = 0;
    /// Something to say politely, when the reader is done with what it says now.
    virtual void announce(const std::string& text) = 0;
};

} // namespace engine
