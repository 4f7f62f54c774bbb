#pragma once

#include "engine/sdl/SdlMainLoop.hpp"

namespace engine::sdl::web {

/// SdlMainLoop::run in the browser: one frame per animation frame through
/// emscripten_set_main_loop, the persistent files flushed after each frame and when the page is
/// hidden. Never returns.
[[noreturn]] void runMainLoop(SdlMainLoop::Callbacks callbacks);

} // namespace engine::sdl::web
