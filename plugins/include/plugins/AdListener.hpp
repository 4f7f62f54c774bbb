#pragma once

#include <string>

namespace plugins {

/// Receives the ad service's reports about its placements, always on the engine's main thread.
/// Every callback names the placement it is about ("banner", "launch", "ingame").
class AdListener {
public:
    virtual ~AdListener();

    /// The placement has loaded and can be shown.
    virtual void adViewDidReceiveAd(const std::string& name) = 0;
    /// The placement could not be loaded; `message` says why, for logs.
    virtual void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) = 0;
    /// A full-screen ad is about to cover the game.
    virtual void adViewWillPresentScreen(const std::string& name) = 0;
    /// A full-screen ad has gone.
    virtual void adViewDidDismissScreen(const std::string& name) = 0;
    /// A full-screen ad is about to go.
    virtual void adViewWillDismissScreen(const std::string& name) = 0;
    /// The player followed the ad out of the game.
    virtual void adViewWillLeaveApplication(const std::string& name) = 0;
};

} // namespace plugins
