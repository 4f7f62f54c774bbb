#pragma once

#include "plugins/RewardedVideo.hpp"
#include "plugins/RewardedVideoListener.hpp"

#include <string>

namespace engine {
class Node;
}

namespace plugins {

class RewardedVideoCard;

/// Our stand-in for the rewarded-video service. show("v4vc") covers the screen (under the
/// director's overlay root) with a "video" card that counts down 5 seconds and has a skip
/// control. Watching it to the end reports a reward with success true, once; skipping reports
/// success false; either way the video then reports finished and the zone's availability. Set
/// unavailable, it reports the zone unavailable instead of showing anything. Every report is
/// made on the main thread, from a touch, a scheduled step or one of the control calls.
class RewardedVideoStandIn final : public RewardedVideo {
public:
    /// The only zone the stand-in knows.
    static constexpr const char* kZone = "v4vc";
    /// The name of the card under the overlay root.
    static constexpr const char* kCardName = "rewarded-video";
    /// How long a video runs, in whole seconds.
    static constexpr int kVideoSeconds = 5;

    RewardedVideoStandIn();
    /// Takes its card off the screen, if one shows.
    ~RewardedVideoStandIn() override;
    RewardedVideoStandIn(const RewardedVideoStandIn&) = delete;
    RewardedVideoStandIn& operator=(const RewardedVideoStandIn&) = delete;

    void start() override;
    void setListener(RewardedVideoListener* listener) override;
    /// Shows the card for kZone when started, available and no video shows yet; reports the
    /// zone unavailable for an unknown zone, while unavailable or without a director. A show
    /// while a video plays is logged and ignored.
    void show(const std::string& zoneName) override;

    // --- Control, for the driver's `video` command and tests ---------------------------------

    /// Sets whether a video can be shown; a real change is reported to the listener.
    void setAvailable(bool available);
    [[nodiscard]] bool isAvailable() const;
    [[nodiscard]] bool isStarted() const;
    /// Ends the video being shown as watched to the end. False when none shows.
    bool completeVideo();
    /// Ends the video being shown as skipped. False when none shows.
    bool skipVideo();
    /// True while a card shows in the live director's overlay.
    [[nodiscard]] bool isShowing() const;
    /// How many times show() was called since the stand-in was made.
    [[nodiscard]] int getShowRequestCount() const;
    /// The card being shown, or nullptr.
    [[nodiscard]] RewardedVideoCard* getCard() const;

private:
    void finishVideo(bool watched);
    /// Tells the listener a show could not start: the zone is unavailable.
    void reportUnavailable(const RewardedVideoInfo& info);
    [[nodiscard]] RewardedVideoInfo infoFor(const std::string& zoneName) const;

    RewardedVideoListener* m_listener = nullptr;
    bool m_started = false;
    bool m_available = true;
    int m_showRequests = 0;
};

} // namespace plugins
