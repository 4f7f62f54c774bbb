#include "engine_sdl/SdlMainLoop.hpp"

#ifdef __EMSCRIPTEN__
#include "web/WebMainLoop.hpp"
#endif

#include <utility>

namespace engine {

void SdlMainLoop::run(Callbacks callbacks) {
#ifdef __EMSCRIPTEN__
    sdl::web::runMainLoop(std::move(callbacks));
#else
    while (callbacks.frame()) {
    }
#endif
}

} // namespace engine
