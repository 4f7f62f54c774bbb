#include "PixelMapping.hpp"

namespace engine::sdl {

PixelMapping PixelMapping::forView(const ViewMapping& view) {
    return {view.scale, view.visibleOrigin, view.framePixels.height};
}

PixelMapping PixelMapping::forTarget(float targetHeight) {
    return {1.0f, Vec2::Zero, targetHeight};
}

SDL_FPoint PixelMapping::operator()(Vec2 point) const {
    return {(point.x - origin.x) * scale, heightPixels - (point.y - origin.y) * scale};
}

} // namespace engine::sdl
