#include "engine/sdl/SdlFrameImage.hpp"

#include <cstddef>

namespace engine {

Color4B SdlFrameImage::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return {0, 0, 0, 0};
    }
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

} // namespace engine
