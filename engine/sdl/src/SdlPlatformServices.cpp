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

std::string SdlPlatformServices::rateAddress(const std::string& storePage) const {
    return sdl::platform::rateAddress(storePage);
}

void SdlPlatformServices::exitProcess(int status) {
    sdl::platform::exitProcess(status);
}

} // namespace engine
