#pragma once

#include "engine/platform/PlatformServices.hpp"

#include <string>

namespace engine {

/// Opens web addresses through SDL's URL opener (the system browser or store application, never a
/// shell; in the browser a new tab without a handle on the game's page), ends the process (in
/// the browser: stops the sound and leaves the page) and tells the device's display preferences.
class SdlPlatformServices final : public PlatformServices {
public:
    /// Hands an address that isOpenableUrl() accepts to the platform; refuses any other with one
    /// log line. False also when the platform cannot open it.
    bool openUrl(const std::string& url) override;
    /// Shuts SDL and its libraries down and exits with status; does not return. In the browser it
    /// returns, after asking the page to leave.
    void exitProcess(int status) override;
    /// The page's prefers-reduced-motion in the browser; no on the desktop, where SDL offers no
    /// such setting.
    [[nodiscard]] bool prefersReducedMotion() const override;
    /// The page's prefers-color-scheme: dark in the browser; no on the desktop.
    [[nodiscard]] bool prefersDarkColours() const override;
};

} // namespace engine
