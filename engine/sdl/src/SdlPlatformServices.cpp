#include "engine/sdl/SdlPlatformServices.hpp"

#include "Platform.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/UrlPolicy.hpp"

namespace engine {

bool SdlPlatformServices::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::write("URL", "refused to open " + url);
        return false;
    }
    return sdl::platform::openUrl(url);
}

void SdlPlatformServices::exitProcess(int status) {
    sdl::platform::exitProcess(status);
}

bool SdlPlatformServices::prefersReducedMotion() const {
    return sdl::platform::prefersReducedMotion();
}

bool SdlPlatformServices::prefersDarkColours() const {
    return sdl::platform::prefersDarkColours();
}

} // namespace engine
