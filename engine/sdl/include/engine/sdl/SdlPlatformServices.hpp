#pragma once

#include "engine/platform/PlatformServices.hpp"

#include <string>

namespace engine {

/// Opens web addresses through SDL's URL opener (the system browser or store application, never a
/// shell; in the browser a new tab without a handle on the game's page) and ends the process (in
/// the browser: stops the sound and leaves the page).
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
};

} // namespace engine
