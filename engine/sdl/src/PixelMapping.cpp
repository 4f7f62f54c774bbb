#include "PixelMapping.hpp"

namespace engine::sdl {

PixelMapping PixelMapping::forView(const ViewMapping& view) {
    return {view.scale, view.visibleOrigin, view.framePixels.height};
}

PixelMapping PixelMapping::forTarget(float targetHeight) {
    return {1.0f, Vec2::Zero, targetHeight};
}

PixelMapping PixelMapping::shiftedBy(int x, int y) const {
    PixelMapping shifted = *this;
    shifted.shiftX += static_cast<float>(x);
    shifted.shiftY += static_cast<float>(y);
    return shifted;
}

SDL_FPoint PixelMapping::operator()(Vec2 point) const {
    // Whole pixels come off exactly, so a target cut from the frame sees the frame's own pixels.
    return {(point.x - origin.x) * scale - shiftX, heightPixels - (point.y - origin.y) * scale - shiftY};
}

} // namespace engine::sdl
