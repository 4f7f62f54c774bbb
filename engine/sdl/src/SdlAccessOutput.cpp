#include "engine/sdl/SdlAccessOutput.hpp"

#include "Platform.hpp"

namespace engine {

std::unique_ptr<AccessOutput> SdlAccessOutput::create() {
    return sdl::platform::accessOutput();
}

} // namespace engine
