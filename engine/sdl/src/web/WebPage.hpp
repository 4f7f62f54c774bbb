#pragma once

#include <string>

// What the engine asks of the web page, through the page's script library (web/glue/library.js).
// Compiled for the browser only.
namespace engine::sdl::web {

/// Opens an address in a new tab that gets no handle on this page (noopener, noreferrer).
void openInNewTab(const std::string& url);
/// Leaves the page as the back key leaves the game elsewhere: back past the page's own history
/// entries, or, with nothing to go back to, a closing message in place of the game.
void leavePage();
/// Whether the browser lets the page play sound yet (it waits for a first touch or key).
[[nodiscard]] bool isAudioUnlocked();

} // namespace engine::sdl::web
