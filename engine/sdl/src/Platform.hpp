#pragma once

#include "engine/platform/PlatformServices.hpp"

#include <SDL.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

// What differs between the platforms the SDL layer runs on, declared once. desktop/Platform.cpp
// (desktop and headless) and web/Platform.cpp (the browser) define it, and SdlMainLoop::run,
// which is wholly the platform's; the build compiles the one it is for. Everything else in the
// layer is the same code on both.
namespace engine {
class AccessOutput;
}

namespace engine::sdl::platform {

// --- Frames ----------------------------------------------------------------------------------

/// Whether a turn of the frame loop, when nothing moves, may wait for input or the next due step.
/// The desktop does; in the browser the page calls a turn per animation frame and nothing blocks.
[[nodiscard]] bool waitsWhenIdle();
/// The frame pacer's sleep: SDL_Delay on the desktop; nothing in the browser, which paces the
/// frames itself (and where SDL_Delay would spin).
void delay(std::uint32_t milliseconds);
/// Waits at most `milliseconds` for input, which stays queued; nothing in the browser.
void waitForInput(std::uint32_t milliseconds);

// --- Input -----------------------------------------------------------------------------------

/// Starts what the platform adds to SDL's input; safe to call again. The browser listens for the
/// touches it takes away (touchcancel), which SDL would report as plain lifts.
void startInput();
/// The finger that `event` marks as cancelled: the browser's page puts such a marker just before
/// SDL's lift of that finger. Never on the desktop.
[[nodiscard]] std::optional<SDL_FingerID> cancelledFinger(const SDL_Event& event);
/// Whether the window hidden and shown again is the application's background and foreground. A
/// page's is (another tab, the phone's home screen: a page has no minimising); a desktop window's
/// is not, its minimising is.
[[nodiscard]] bool hidingIsBackground();

// --- Services --------------------------------------------------------------------------------

/// SdlPaths::userDataFolder: SDL's preference path on the desktop (an empty path and one log
/// line without one); none in the browser, where no file outlives the page (the settings live
/// in the page's store).
[[nodiscard]] std::filesystem::path userDataFolder(const std::string& organisation, const std::string& application);
/// Opens an address the caller has checked: SDL's URL opener on the desktop, a new tab with no
/// handle on the game's page in the browser. False, logged, when it cannot.
bool openUrl(const std::string& url);
/// SdlPlatformServices::rateAddress: the store's page on the desktop; in the browser the page's
/// own address, or the one the build names.
[[nodiscard]] std::string rateAddress(const std::string& storePage);
/// SdlPlatformServices::exitProcess. The desktop closes the settings store, audio and the
/// libraries and exits with `status`. A page cannot end its process: it stops the sound and
/// leaves the page (its store is written through already), and returns.
void exitProcess(int status);
/// Where the accessibility tree and announcements go: the page in the browser; nowhere (nullptr)
/// on the desktop.
[[nodiscard]] std::unique_ptr<AccessOutput> accessOutput();
/// The player's display preferences for every program: the page's media queries
/// (prefers-reduced-motion, prefers-color-scheme) in the browser; never on the desktop.
[[nodiscard]] bool prefersReducedMotion();
[[nodiscard]] bool prefersDarkColours();
/// Puts `text` on the clipboard: SDL's on the desktop; in the browser the page's (which a browser
/// allows only while it handles a gesture; false when it refuses at once).
bool setClipboardText(const std::string& text);
/// What the clipboard holds, where the platform can say at once: SDL's on the desktop (none when
/// it has no clipboard, as headless); never in the browser, whose clipboard answers later.
[[nodiscard]] std::optional<std::string> clipboardText();
/// Sharing inside the gesture (PlatformServices::prepareShare). In the browser the page arms its
/// handler of the press's lift to share `text` there (navigator.share, else the clipboard); the
/// desktop has no such handler and does nothing.
void armShare(const std::string& text);
/// The page forgets what it was armed with; nothing on the desktop.
void disarmShare();
/// After the lift: the page shares now what it is still armed with and says where its share
/// stands. None on the desktop, where the caller copies the text itself.
[[nodiscard]] std::optional<PlatformServices::ShareState> fireShare();
/// Where the page's share stands; none on the desktop.
[[nodiscard]] std::optional<PlatformServices::ShareState> pageShareState();
/// Whether a sound may start now: always on the desktop; in the browser only after the page's
/// first touch or key (effects held back till then would all start at once, late).
[[nodiscard]] bool soundUnlocked();

} // namespace engine::sdl::platform
