#include "ImageInit.hpp"

#include "engine/core/Log.hpp"

#include <SDL_image.h>
#include <string>

namespace engine::sdl {

ImageInit::ImageInit() {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::write("TEXTURE", std::string("cannot start the PNG loader: ") + IMG_GetError());
    }
}

ImageInit::~ImageInit() {
    IMG_Quit();
}

} // namespace engine::sdl
