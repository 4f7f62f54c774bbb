#pragma once

#include <SDL.h>
#include <optional>

// Input the browser reports beyond what SDL's own page handlers make of it. Compiled for the
// browser only.
namespace engine::sdl::web {

/// Starts listening for touches the browser takes away (touchcancel, which SDL reports as a plain
/// lift): each one then puts a marker naming the finger into SDL's queue just before SDL's own
/// event for it. Safe to call again.
void listenForTouchCancels();
/// The finger a marker names, or nullopt when the event is no marker.
[[nodiscard]] std::optional<SDL_FingerID> cancelledFinger(const SDL_Event& event);

} // namespace engine::sdl::web
