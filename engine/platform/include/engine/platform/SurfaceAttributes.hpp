#pragma once

namespace engine {

/// Bits of the drawing surface the game asks for before it is made.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

} // namespace engine
