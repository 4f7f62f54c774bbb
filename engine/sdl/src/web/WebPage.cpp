#include "WebPage.hpp"

#include <cstdlib>

// Defined by the page's script library; each is short and never blocks.
extern "C" {
void vt_page_open_url(const char* url);
char* vt_page_rate_address();
void vt_page_leave();
int vt_page_audio_unlocked();
int vt_page_matches_media(const char* query);
int vt_page_clipboard_write(const char* text);
void vt_page_share_arm(const char* text);
void vt_page_share_disarm();
int vt_page_share_fire();
int vt_page_share_state();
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

bool writeClipboard(const std::string& text) {
    return vt_page_clipboard_write(text.c_str()) != 0;
}

void armShare(const std::string& text) {
    vt_page_share_arm(text.c_str());
}

void disarmShare() {
    vt_page_share_disarm();
}

PageShareState fireShare() {
    return static_cast<PageShareState>(vt_page_share_fire());
}

PageShareState shareState() {
    return static_cast<PageShareState>(vt_page_share_state());
}

bool isAudioUnlocked() {
    return vt_page_audio_unlocked() != 0;
}

bool matchesMedia(const std::string& query) {
    return vt_page_matches_media(query.c_str()) != 0;
}

} // namespace engine::sdl::web
