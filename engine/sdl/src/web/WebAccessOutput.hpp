#pragma once

#include "engine/platform/AccessOutput.hpp"

// Compiled for the browser only.
namespace engine::sdl::web {

/// Hands the tree (as AccessTree's JSON) and the announcements to the page's script library,
/// which renders the mirror and fills the live region (web/glue/library.js, web/page/access.js).
class WebAccessOutput final : public AccessOutput {
public:
    void publish(const AccessTree& tree, unsigned focusId) override;
    void announce(const std::string& text) override;
};

} // namespace engine::sdl::web
