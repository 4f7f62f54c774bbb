#include "WebPage.hpp"

#include <cstdlib>

// Defined by the page's script library; each is short and never blocks.
extern "C" {
void vt_page_open_url(const char* url);
char* vt_page_rate_address();
void vt_page_leave();
int vt_page_audio_unlocked();
}

namespace engine::sdl::web {

void openInNewTab(const std::string& url) {
    vt_page_open_url(url.c_str());
}

std::string rateAddress() {
    // The page's string, made with malloc.
    char* address = vt_page_rate_address();
    std::string copy = address != nullptr ? address : "";
    std::free(address);
    return copy;
}

void leavePage() {
    vt_page_leave();
}

bool isAudioUnlocked() {
    return vt_page_audio_unlocked() != 0;
}

} // namespace engine::sdl::web
