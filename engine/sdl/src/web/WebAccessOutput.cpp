#include "WebAccessOutput.hpp"

#include "engine/platform/AccessTree.hpp"
#include "engine/platform/Director.hpp"

#include <emscripten/emscripten.h>

// Defined by the page's script library; each returns at once.
extern "C" {
void vt_page_access_publish(const char* json);
void vt_page_access_announce(const char* text);
}

namespace engine::sdl::web {

void WebAccessOutput::publish(const AccessTree& tree, unsigned focusId) {
    vt_page_access_publish(tree.toJson(focusId).c_str());
}

void WebAccessOutput::announce(const std::string& text) {
    vt_page_access_announce(text.c_str());
}

} // namespace engine::sdl::web

// The page calls these from a mirrored element's handlers, between frames.
extern "C" EMSCRIPTEN_KEEPALIVE int vt_page_access_activate(unsigned id) {
    engine::Director* director = engine::Director::getInstance();
    return director != nullptr && director->getAccessibility().activate(id) ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void vt_page_access_focus(unsigned id) {
    if (engine::Director* director = engine::Director::getInstance()) {
        director->getAccessibility().focusId(id);
    }
}
