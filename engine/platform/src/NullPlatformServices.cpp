#include "engine/platform/NullPlatformServices.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/UrlPolicy.hpp"

#include <utility>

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

bool NullPlatformServices::copyToClipboard(const std::string& text) {
    m_clipboard = text;
    return true;
}

std::string NullPlatformServices::clipboardText() const {
    return m_clipboard;
}

void NullPlatformServices::prepareShare(const std::string& text) {
    m_prepared = text;
    m_shareState = ShareState::Prepared;
}

PlatformServices::ShareState NullPlatformServices::confirmShare() {
    if (m_shareState != ShareState::Prepared) {
        return ShareState::Idle;
    }
    m_shareState = copyToClipboard(std::exchange(m_prepared, {})) ? ShareState::Copied : ShareState::Failed;
    return m_shareState;
}

void NullPlatformServices::cancelShare() {
    if (m_shareState == ShareState::Prepared) {
        m_prepared.clear();
        m_shareState = ShareState::Idle;
    }
}

PlatformServices::ShareState NullPlatformServices::shareState() const {
    return m_shareState;
}

const std::vector<std::string>& NullPlatformServices::getOpenedUrls() const {
    return m_openedUrls;
}

std::optional<int> NullPlatformServices::getExitStatus() const {
    return m_exitStatus;
}

} // namespace engine
