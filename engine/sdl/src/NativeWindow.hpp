#pragma once

#include "SdlHandles.hpp"
#include "SubsystemInit.hpp"
#include "engine/core/Size.hpp"

#include <SDL.h>
#include <memory>

namespace engine::sdl {

/// What an SdlWindow holds: the video subsystem, the native window and its renderer.
struct NativeWindow {
    SubsystemInit video{SDL_INIT_VIDEO};
    WindowPtr window;
    /// The renderer the backend draws with. It dies with the window; holders keep it weakly.
    std::shared_ptr<SDL_Renderer> renderer;
    bool headless = false;
    bool vsync = false;
    Size framePixels;
    Size windowSize;
};

} // namespace engine::sdl
