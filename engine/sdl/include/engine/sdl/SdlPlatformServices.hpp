#pragma once

#include "engine/platform/PlatformServices.hpp"

#include <string>

namespace engine {

/// Opens web addresses through SDL's URL opener (the system browser or store application, never a
/// shell; in the browser a new tab without a handle on the game's page), ends the process (in
/// the browser: stops the sound and leaves the page) and tells the device's display preferences.
/// The clipboard is SDL's on the desktop and the page's in the browser; a shared text goes to the
/// clipboard on the desktop, and in the browser to navigator.share where the browser has it, else
/// the clipboard, from the page's handler of the press's lift.
class SdlPlatformServices final : public PlatformServices {
public:
    /// Hands an address that isOpenableUrl() accepts to the platform; refuses any other with one
    /// log line. False also when the platform cannot open it.
    bool openUrl(const std::string& url) override;
    /// In the browser, the page's own address (or the one the build was configured with): a
    /// store of another platform means nothing there.
    [[nodiscard]] std::string rateAddress(const std::string& storePage) const override;
    /// Shuts SDL and its libraries down and exits with status; does not return. In the browser it
    /// returns, after asking the page to leave.
    void exitProcess(int status) override;
    /// The page's prefers-reduced-motion in the browser; no on the desktop, where SDL offers no
    /// such setting.
    [[nodiscard]] bool prefersReducedMotion() const override;
    /// The page's prefers-color-scheme: dark in the browser; no on the desktop.
    [[nodiscard]] bool prefersDarkColours() const override;

    bool copyToClipboard(const std::string& text) override;
    /// The platform's clipboard where it can say at once, else the last text copied or shared.
    [[nodiscard]] std::string clipboardText() const override;
    void prepareShare(const std::string& text) override;
    ShareState confirmShare() override;
    void cancelShare() override;
    [[nodiscard]] ShareState shareState() const override;

private:
    std::string m_prepared;
    // What was last handed to the clipboard or a share, for a platform that cannot read back.
    std::string m_lastCopied;
    ShareState m_shareState = ShareState::Idle;
};

} // namespace engine
