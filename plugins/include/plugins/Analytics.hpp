#pragma once

namespace plugins {

/// The analytics service, started once when the application has launched. Our stand-in records
/// nothing: starting it writes one log line.
class Analytics {
public:
    /// Starts the service with its own defaults. Returns whether it started (always, here).
    static bool init();
};

} // namespace plugins
