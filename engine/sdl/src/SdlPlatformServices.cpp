#include "engine/sdl/SdlPlatformServices.hpp"

#include "Platform.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/UrlPolicy.hpp"

#include <optional>
#include <utility>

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

bool SdlPlatformServices::prefersReducedMotion() const {
    return sdl::platform::prefersReducedMotion();
}

bool SdlPlatformServices::prefersDarkColours() const {
    return sdl::platform::prefersDarkColours();
}

bool SdlPlatformServices::copyToClipboard(const std::string& text) {
    m_lastCopied = text;
    return sdl::platform::setClipboardText(text);
}

std::string SdlPlatformServices::clipboardText() const {
    return sdl::platform::clipboardText().value_or(m_lastCopied);
}

void SdlPlatformServices::prepareShare(const std::string& text) {
    m_prepared = text;
    m_shareState = ShareState::Prepared;
    sdl::platform::armShare(text);
}

PlatformServices::ShareState SdlPlatformServices::confirmShare() {
    if (m_shareState != ShareState::Prepared) {
        return ShareState::Idle;
    }
    const std::string text = std::exchange(m_prepared, {});
    if (const std::optional<ShareState> fired = sdl::platform::fireShare()) {
        m_lastCopied = text;
        m_shareState = *fired;
    } else {
        m_shareState = copyToClipboard(text) ? ShareState::Copied : ShareState::Failed;
    }
    return m_shareState;
}

void SdlPlatformServices::cancelShare() {
    if (m_shareState == ShareState::Prepared) {
        m_prepared.clear();
        m_shareState = ShareState::Idle;
        sdl::platform::disarmShare();
    }
}

PlatformServices::ShareState SdlPlatformServices::shareState() const {
    // Once handed over, the page's share goes on without us: it says how it went.
    if (m_shareState != ShareState::Idle && m_shareState != ShareState::Prepared) {
        if (const std::optional<ShareState> page = sdl::platform::pageShareState()) {
            return *page;
        }
    }
    return m_shareState;
}

} // namespace engine
