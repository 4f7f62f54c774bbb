#include "engine_sdl/SdlPlatformServices.hpp"

#include "MixerLibrary.hpp"
#include "engine/Log.hpp"
#include "engine/UrlPolicy.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdlib>

namespace engine {

bool SdlPlatformServices::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::write("URL", "refused to open " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::write("URL", "cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlPlatformServices::exitProcess(int status) {
    // Close the audio device and the libraries first, so the process ends without a click or a
    // half-written stream.
    if (const sdl::MixerLibrary* mixer = sdl::MixerLibrary::ifOpen()) {
        while (mixer->queryOpenDevice(nullptr, nullptr, nullptr) != 0) {
            mixer->closeAudio();
        }
        mixer->quit();
    }
    while (TTF_WasInit() > 0) {
        TTF_Quit();
    }
    IMG_Quit();
    SDL_Quit();
    std::exit(status);
}

} // namespace engine
