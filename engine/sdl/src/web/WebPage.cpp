#include "WebPage.hpp"

// Defined by the page's script library; each is short and never blocks.
extern "C" {
void vt_page_open_url(const char* url);
void vt_page_leave();
int vt_page_audio_unlocked();
}

namespace engine::sdl::web {

void openInNewTab(const std::string& url) {
    vt_page_open_url(url.c_str());
}

void leavePage() {
    vt_page_leave();
}

bool isAudioUnlocked() {
    return vt_page_audio_unlocked() != 0;
}

} // namespace engine::sdl::web
