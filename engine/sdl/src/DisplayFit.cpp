#include "DisplayFit.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>
#include <algorithm>
#include <string>

namespace engine::sdl {

std::optional<WindowPlacement::Area> fitToDisplay(SDL_Window* window, int wantedWidth, int wantedHeight) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) {
        Log::write("WINDOW", std::string("cannot read the display's usable area: ") + SDL_GetError());
        return std::nullopt;
    }
    WindowPlacement::Decorations frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) {
        // Not every window manager tells, nor before it has framed the window.
        frame = {};
    }
    const std::optional<WindowPlacement::Area> client =
        WindowPlacement::fit(wantedWidth, wantedHeight, {usable.x, usable.y, usable.w, usable.h}, frame);
    if (client) {
        SDL_SetWindowSize(window, client->width, client->height);
        // Positions are the client area's; SDL moves the frame around it.
        SDL_SetWindowPosition(window, client->x, client->y);
    }
    return client;
}

} // namespace engine::sdl
