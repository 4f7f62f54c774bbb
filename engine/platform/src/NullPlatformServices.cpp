#include "engine/platform/NullPlatformServices.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/UrlPolicy.hpp"

namespace engine {

bool NullPlatformServices::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::write("URL", "refused to open " + url);
        return false;
    }
    m_openedUrls.push_back(url);
    return true;
}

void NullPlatformServices::exitProcess(int status) {
    m_exitStatus = status;
}

bool NullPlatformServices::prefersReducedMotion() const {
    return m_prefersReducedMotion;
}

bool NullPlatformServices::prefersDarkColours() const {
    return m_prefersDarkColours;
}

void NullPlatformServices::setPreferences(bool reducedMotion, bool darkColours) {
    m_prefersReducedMotion = reducedMotion;
    m_prefersDarkColours = darkColours;
}

const std::vector<std::string>& NullPlatformServices::getOpenedUrls() const {
    return m_openedUrls;
}

std::optional<int> NullPlatformServices::getExitStatus() const {
    return m_exitStatus;
}

} // namespace engine
