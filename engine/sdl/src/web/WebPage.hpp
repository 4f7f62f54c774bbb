#pragma once

#include <string>

// What the engine asks of the web page, through the page's script library (web/glue/library.js).
// Compiled for the browser only.
namespace engine::sdl::web {

/// Opens an address in a new tab that gets no handle on this page (noopener, noreferrer).
void openInNewTab(const std::string& url);
/// Where a player rates the game from the page: the address the build was configured with, else
/// the page's own (without its test flags).
[[nodiscard]] std::string rateAddress();
/// Leaves the page as the back key leaves the game elsewhere: back past the page's own history
/// entries, or, with nothing to go back to, a closing message in place of the game.
void leavePage();
/// Where the page's share of a text stands: its codes, as the page's script keeps them.
enum class PageShareState { Idle = 0, Armed = 1, Sharing = 2, Shared = 3, Copied = 4, Failed = 5 };
/// Copies `text` to the clipboard through the page (outside a gesture the browser may refuse,
/// later); false when the page has no clipboard at all.
bool writeClipboard(const std::string& text);
/// Arms the page's handler of the press's lift to share `text` (navigator.share where there is
/// one, else the clipboard).
void armShare(const std::string& text);
/// Forgets what the page was armed with.
void disarmShare();
/// Shares now what the page is still armed with (the lift's handler ran before it was armed);
/// returns where the share stands.
[[nodiscard]] PageShareState fireShare();
/// Where the page's last share stands.
[[nodiscard]] PageShareState shareState();
/// Whether the browser lets the page play sound yet (it waits for a first touch or key).
[[nodiscard]] bool isAudioUnlocked();
/// Whether the page matches a media query, such as "(prefers-color-scheme: dark)".
[[nodiscard]] bool matchesMedia(const std::string& query);

} // namespace engine::sdl::web
