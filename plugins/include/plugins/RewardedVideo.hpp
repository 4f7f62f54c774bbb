#pragma once

#include <string>

namespace plugins {

class RewardedVideoListener;

/// The rewarded-video service as the game uses it: start it once, register the one listener,
/// then ask it to show a zone's video. Outcomes arrive later through the listener.
class RewardedVideo {
public:
    virtual ~RewardedVideo();

    /// Starts the service; shows asked for before this do nothing.
    virtual void start() = 0;
    /// The receiver of every report (non-owning; nullptr for none). It must outlive the service
    /// or be replaced first.
    virtual void setListener(RewardedVideoListener* listener) = 0;
    /// Starts the video of a zone. When none can be shown, the listener hears the zone reported
    /// unavailable instead.
    virtual void show(const std::string& zoneName) = 0;
};

} // namespace plugins
