#pragma once

namespace engine::sdl {

/// SDL_image's PNG loader for the object's lifetime. The library reloads lazily after
/// IMG_Quit, so an early quit by one owner only costs the next load a moment.
class ImageInit {
public:
    ImageInit();
    ~ImageInit();
    ImageInit(const ImageInit&) = delete;
    ImageInit& operator=(const ImageInit&) = delete;
};

} // namespace engine::sdl
