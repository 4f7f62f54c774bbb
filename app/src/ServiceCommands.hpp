#pragma once

#include "ScriptCommand.hpp"

#include <functional>
#include <iosfwd>
#include <string>

namespace app {

/// The driver's hooks into the outside-service stand-ins: the `ads` and `video` script commands
/// call the handler registered for them. Both start empty; the stand-ins register theirs from
/// main. Without a handler a command reports that the service is missing and the script goes on.
class ServiceCommands {
public:
    /// Returns "" when done, else why the command cannot be carried out (the script then stops).
    using AdHandler = std::function<std::string(const std::string& placement, script::AdFill fill)>;
    using VideoHandler = std::function<std::string(script::VideoAction action)>;

    void setAdHandler(AdHandler handler);
    void setVideoHandler(VideoHandler handler);
    [[nodiscard]] bool hasAdHandler() const;
    [[nodiscard]] bool hasVideoHandler() const;

    /// Runs the handler, or writes "driver: no ad service present" to `notes`; returns the error.
    [[nodiscard]] std::string runAds(const script::Ads& command, std::ostream& notes) const;
    /// Runs the handler, or writes "driver: no video service present" to `notes`.
    [[nodiscard]] std::string runVideo(const script::Video& command, std::ostream& notes) const;

private:
    AdHandler m_adHandler;
    VideoHandler m_videoHandler;
};

} // namespace app
