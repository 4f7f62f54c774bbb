#pragma once

#include <string>

namespace plugins {

/// What the rewarded-video service says about the zone it reports on.
struct RewardedVideoInfo {
    /// The zone the report is about ("v4vc").
    std::string zoneId;
    /// The name the service gives its reward currency.
    std::string currencyName;
    /// The reward the service would grant for one completed view.
    int rewardAmount = 0;
};

/// Receives the rewarded-video service's reports, always on the engine's main thread.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener();

    /// The zone's availability changed (or was checked for a show that could not start):
    /// `available` false means no video can be shown now.
    virtual void onAdColonyChange(const RewardedVideoInfo& info, bool available) = 0;
    /// A view ended: `success` is true exactly once for each video watched to the end, false
    /// for a view that was skipped.
    virtual void onAdColonyReward(const RewardedVideoInfo& info, const std::string& currencyName, int amount,
                                  bool success) = 0;
    /// A video started playing.
    virtual void onAdColonyStarted(const RewardedVideoInfo& info) = 0;
    /// A video closed, watched or not.
    virtual void onAdColonyFinished(const RewardedVideoInfo& info) = 0;
};

} // namespace plugins
