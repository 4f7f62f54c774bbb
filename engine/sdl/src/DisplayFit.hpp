#pragma once

#include "engine/platform/WindowPlacement.hpp"

#include <optional>

struct SDL_Window;

namespace engine::sdl {

/// Sizes and places a desktop window so that it and its frame fit the usable area of its
/// display (without panels and task bars), centred, keeping the shape of the wanted size and
/// never growing past it. Returns the client area given to the window, or nullopt (the window
/// left as it is) when the display cannot be read.
std::optional<WindowPlacement::Area> fitToDisplay(SDL_Window* window, int wantedWidth, int wantedHeight);

} // namespace engine::sdl
