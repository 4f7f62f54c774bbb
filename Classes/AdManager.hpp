#pragma once

#include "plugins/AdListener.hpp"

#include <memory>
#include <string>

namespace plugins {
class AdPlugin;
}

/// The game's advertisements through the ad plug-in: the "banner" shown once it has been
/// received, the "launch" interstitial at most once per run (on the first tap on play while it is
/// loaded) and the "ingame" interstitial on every request. The game never waits for an ad.
class AdManager : public plugins::AdListener {
public:
    static constexpr const char* kBannerPlacement = "banner";
    static constexpr const char* kLaunchPlacement = "launch";
    static constexpr const char* kInGamePlacement = "ingame";

    /// The service the application's set-up registered (GameServices), set up at the first
    /// call and kept until the process ends. None registered ends the process.
    [[nodiscard]] static AdManager* getInstance();

    /// A manager over `plugin` (owned): the set-up makes the game's one, tests their own.
    explicit AdManager(std::unique_ptr<plugins::AdPlugin> plugin);
    ~AdManager() override;
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    /// Resets the run's state, starts the plug-in, listens to it and caches "launch" then
    /// "banner" ("ingame" is never cached here). Returns true.
    virtual bool init();

    /// Asks the plug-in to load "launch" ahead of use.
    void cacheLaunchAd();
    /// Asks the plug-in to load "banner" ahead of use.
    void cacheBannerAd();
    /// Shows "banner".
    void showBannerAd();
    /// Shows "launch" when it is loaded and has not been shown in this run; otherwise nothing
    /// (no retry, no new cache request).
    void showAdOnLaunch();
    /// Requests "ingame"; with the countdown starting and resetting at 1, every request shows
    /// it, whatever `force` says.
    void showInGameAd(bool force);

    /// The first "banner" received shows it; anything else has no effect.
    void adViewDidReceiveAd(const std::string& name) override;
    // The other reports have no effect.
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& message) override;
    void adViewWillPresentScreen(const std::string& name) override;
    void adViewDidDismissScreen(const std::string& name) override;
    void adViewWillDismissScreen(const std::string& name) override;
    void adViewWillLeaveApplication(const std::string& name) override;

    /// The plug-in this manager talks to.
    [[nodiscard]] plugins::AdPlugin& getPlugin() const;
    [[nodiscard]] int getInGameAdCountdown() const;
    [[nodiscard]] bool isBannerShown() const;
    [[nodiscard]] bool isLaunchAdShown() const;

private:
    std::unique_ptr<plugins::AdPlugin> m_plugin;
    int inGameAdCountdown = 1;
    bool bannerShown = false;
    bool launchAdShown = false;
};
