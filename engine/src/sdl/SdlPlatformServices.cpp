#include "engine_sdl/SdlPlatformServices.hpp"

#include "MixerLibrary.hpp"
#include "engine/Log.hpp"
#include "engine/UrlPolicy.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdlib>

#ifdef __EMSCRIPTEN__
#include "web/WebPage.hpp"
#endif

namespace engine {

bool SdlPlatformServices::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::write("URL", "refused to open " + url);
        return false;
    }
#ifdef __EMSCRIPTEN__
    // SDL's own opener would hand the new tab a handle on this page.
    sdl::web::openInNewTab(url);
    return true;
#else
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::write("URL", "cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
#endif
}

std::string SdlPlatformServices::rateAddress(const std::string& storePage) const {
#ifdef __EMSCRIPTEN__
    static_cast<void>(storePage);
    return sdl::web::rateAddress();
#else
    return storePage;
#endif
}

void SdlPlatformServices::exitProcess(int status) {
#ifdef __EMSCRIPTEN__
    // A page cannot end its process: it falls silent and the browser leaves it, as the back key
    // leaves the game on a phone. The director has ended, so no frame follows.
    static_cast<void>(status);
    Mix_HaltChannel(-1);
    sdl::web::flushStorage();
    sdl::web::leavePage();
#else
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
#endif
}

} // namespace engine
