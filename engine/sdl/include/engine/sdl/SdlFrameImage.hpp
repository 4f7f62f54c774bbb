#pragma once

#include "engine/core/Color.hpp"

#include <vector>

namespace engine {

/// A copy of a drawn frame: pixels in rows from the top, each row left to right.
struct SdlFrameImage {
    int width = 0;
    int height = 0;
    std::vector<Color4B> pixels;

    /// The pixel at column x, row y counted from the top; transparent black outside the image.
    [[nodiscard]] Color4B pixelAt(int x, int y) const;
};

} // namespace engine
