#pragma once

#include <string>

namespace engine {

/// What the game asks of the platform beyond drawing and sound.
class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    /// Opens an http: or https: address in the system browser or store application, never
    /// through a shell. Any other address is refused. Returns whether it was handed over.
    virtual bool openUrl(const std::string& url) = 0;
    /// Where a player rates the game: the store's page given natively; a build with its own
    /// home (the web page) names that instead.
    [[nodiscard]] virtual std::string rateAddress(const std::string& storePage) const { return storePage; }
    /// Ends the process with the status, after the engine has shut down.
    virtual void exitProcess(int status) = 0;
};

} // namespace engine
