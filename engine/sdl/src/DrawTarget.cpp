#include "DrawTarget.hpp"

namespace engine::sdl {

DrawTarget DrawTarget::frame(const ViewMapping& view) {
    DrawTarget frame;
    frame.size = {static_cast<int>(view.framePixels.width), static_cast<int>(view.framePixels.height)};
    frame.toPixels = PixelMapping::forView(view);
    return frame;
}

DrawTarget DrawTarget::layer(SdlTexture* texture, int x, int y, const ViewMapping& view) {
    DrawTarget layer;
    layer.texture = texture;
    layer.originX = x;
    layer.originY = y;
    layer.size = texture != nullptr ? textureSize(texture->get()) : SDL_Point{0, 0};
    layer.toPixels = PixelMapping::forView(view).shiftedBy(x, y);
    return layer;
}

} // namespace engine::sdl
