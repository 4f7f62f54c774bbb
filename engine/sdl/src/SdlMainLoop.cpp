#include "engine/sdl/SdlMainLoop.hpp"

#include "Platform.hpp"

#include <utility>

namespace engine {

void SdlMainLoop::run(Callbacks callbacks) {
    sdl::platform::runMainLoop(std::move(callbacks));
}

} // namespace engine
