#include "Platform.hpp"

#include "web/WebAccessOutput.hpp"
#include "web/WebInput.hpp"
#include "web/WebMainLoop.hpp"
#include "web/WebPage.hpp"

#include <SDL_mixer.h>
#include <utility>

namespace engine {

void SdlMainLoop::run(Callbacks callbacks) {
    sdl::web::runMainLoop(std::move(callbacks));
}

} // namespace engine

namespace engine::sdl::platform {

bool waitsWhenIdle() {
    // A frame in which nothing changed draws and presents nothing, which costs next to nothing.
    return false;
}

void delay(std::uint32_t /*milliseconds*/) {}

void waitForInput(std::uint32_t /*milliseconds*/) {}

void startInput() {
    web::listenForTouchCancels();
}

std::optional<SDL_FingerID> cancelledFinger(const SDL_Event& event) {
    return web::cancelledFinger(event);
}

bool hidingIsBackground() {
    return true;
}

std::filesystem::path userDataFolder(const std::string& /*organisation*/, const std::string& /*application*/) {
    // No file outlives the page: the settings live in the page's own store (WebSettingsStore).
    return {};
}

bool openUrl(const std::string& url) {
    // SDL's own opener would hand the new tab a handle on this page.
    web::openInNewTab(url);
    return true;
}

std::string rateAddress(const std::string& /*storePage*/) {
    return web::rateAddress();
}

void exitProcess(int /*status*/) {
    // The director has ended, so no frame follows: the page falls silent and the browser leaves
    // it, as the back key leaves the game on a phone.
    Mix_HaltChannel(-1);
    web::leavePage();
}

namespace {

PlatformServices::ShareState fromPage(web::PageShareState state) {
    switch (state) {
    case web::PageShareState::Armed:
        return PlatformServices::ShareState::Prepared;
    case web::PageShareState::Sharing:
        return PlatformServices::ShareState::Sharing;
    case web::PageShareState::Shared:
        return PlatformServices::ShareState::Shared;
    case web::PageShareState::Copied:
        return PlatformServices::ShareState::Copied;
    case web::PageShareState::Failed:
        return PlatformServices::ShareState::Failed;
    case web::PageShareState::Idle:
        break;
    }
    return PlatformServices::ShareState::Idle;
}

} // namespace

bool setClipboardText(const std::string& text) {
    return web::writeClipboard(text);
}

std::optional<std::string> clipboardText() {
    // The browser's clipboard is read only asynchronously, and only with the player's leave.
    return std::nullopt;
}

void armShare(const std::string& text) {
    web::armShare(text);
}

void disarmShare() {
    web::disarmShare();
}

std::optional<PlatformServices::ShareState> fireShare() {
    return fromPage(web::fireShare());
}

std::optional<PlatformServices::ShareState> pageShareState() {
    return fromPage(web::shareState());
}

bool soundUnlocked() {
    return web::isAudioUnlocked();
}

std::unique_ptr<AccessOutput> accessOutput() {
    return std::make_unique<web::WebAccessOutput>();
}

bool prefersReducedMotion() {
    return web::matchesMedia("(prefers-reduced-motion: reduce)");
}

bool prefersDarkColours() {
    return web::matchesMedia("(prefers-color-scheme: dark)");
}

} // namespace engine::sdl::platform
