#pragma once

#include "engine/sdl/SdlMainLoop.hpp"

namespace engine::sdl::web {

/// SdlMainLoop::run in the browser: one frame per animation frame through
/// emscripten_set_main_loop; the game hears of its background at once when the page is hidden,
/// and when the page calls vt_page_store_now() as it may be going away. Never returns.
[[noreturn]] void runMainLoop(SdlMainLoop::Callbacks callbacks);

} // namespace engine::sdl::web
