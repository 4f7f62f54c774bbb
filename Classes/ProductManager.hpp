#pragma once

#include "plugins/RewardedVideoListener.hpp"

#include <memory>
#include <string>

namespace plugins {
class RewardedVideo;
}

/// Sells coins for rewarded videos. It talks to the rewarded-video service through the plug-in
/// interface: a completed view adds 10 coins to "total-coins" and shows a short alert; a zone
/// reported unavailable while a video is asked for shows the not-available alert. One video
/// request is outstanding at a time, until the service next reports the zone's availability.
class ProductManager : public plugins::RewardedVideoListener {
public:
    /// The offers.
    enum class ProductType { WATCH_VIDEO };

    /// The rewarded-video zone.
    static constexpr const char* kVideoZone = "v4vc";
    /// What one completed video is worth, whatever the service reports.
    static constexpr int kCoinsPerVideo = 10;
    static constexpr const char* kRewardMessage = "Congrats!!! You Got 10 Coins...";
    static constexpr const char* kNotAvailableMessage = "Video Ads Not Available Right now!!!\n Please try again later";
    /// Seconds an alert stays.
    static constexpr float kAlertSeconds = 2.0f;

    /// The service the application's set-up registered (GameServices), set up at the first
    /// call and kept until the process ends. None registered ends the process.
    [[nodiscard]] static ProductManager* getInstance();

    /// A seller over `rewardedVideo` (owned): the set-up makes the game's one, tests their own.
    explicit ProductManager(std::unique_ptr<plugins::RewardedVideo> rewardedVideo);
    ~ProductManager() override;
    ProductManager(const ProductManager&) = delete;
    ProductManager& operator=(const ProductManager&) = delete;

    /// Registers as the plug-in's listener, starts the plug-in and clears the pending request.
    /// Returns true.
    virtual bool init();

    /// "watch_video" for WATCH_VIDEO, "" for any other value.
    [[nodiscard]] static std::string getProductName(ProductType type);
    /// Asks for the product: for the video, shows zone "v4vc" unless a request is pending.
    /// True when handled (also when a request was pending); false for an unknown type.
    bool requestPurchase(ProductType type);
    /// Adds `amount` to the wallet's "total-coins" (absent reads as 0).
    void updateCoins(int amount);

    void onAdColonyChange(const plugins::RewardedVideoInfo& info, bool available) override;
    void onAdColonyReward(const plugins::RewardedVideoInfo& info, const std::string& currencyName, int amount,
                          bool success) override;
    void onAdColonyStarted(const plugins::RewardedVideoInfo& info) override;
    void onAdColonyFinished(const plugins::RewardedVideoInfo& info) override;

    /// True from a video request until the service next reports the zone's availability.
    [[nodiscard]] bool isVideoRequested() const;
    /// The rewarded-video plug-in.
    [[nodiscard]] plugins::RewardedVideo& getRewardedVideo() const;

private:
    std::unique_ptr<plugins::RewardedVideo> m_rewardedVideo;
    bool videoRequested = false;
};
