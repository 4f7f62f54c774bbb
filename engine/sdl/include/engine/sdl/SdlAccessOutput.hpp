#pragma once

#include "engine/platform/AccessOutput.hpp"

#include <memory>

namespace engine {

/// The platform's own accessibility output: in the browser the page, which mirrors the tree as
/// DOM elements over the canvas (buttons, switches, a grid of cells, texts) and reads the
/// announcements out through its polite live region; activating a mirrored element presses its
/// entry. A desktop window has none: native screen readers are not served.
class SdlAccessOutput {
public:
    /// The page's output in the browser; nullptr on the desktop.
    [[nodiscard]] static std::unique_ptr<AccessOutput> create();
};

} // namespace engine
