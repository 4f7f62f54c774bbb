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
    /// Ends the process with the status, after the engine has shut down.
    virtual void exitProcess(int status) = 0;

    /// Whether the player asked the device for less motion on screen (the browser's
    /// prefers-reduced-motion). No unless a platform says so.
    [[nodiscard]] virtual bool prefersReducedMotion() const;
    /// Whether the player asked the device for dark colours (the browser's prefers-color-scheme).
    /// No unless a platform says so.
    [[nodiscard]] virtual bool prefersDarkColours() const;
};

} // namespace engine
