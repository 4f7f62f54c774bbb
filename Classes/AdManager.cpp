#include "AdManager.hpp"

#include "ServiceInstance.hpp"
#include "plugins/AdPlugin.hpp"

#include <utility>

AdManager* AdManager::getInstance() {
    return ServiceInstance<AdManager>::getRegistered("ADS", [](AdManager& ads) { ads.init(); });
}

AdManager::AdManager(std::unique_ptr<plugins::AdPlugin> plugin) : m_plugin(std::move(plugin)) {}

AdManager::~AdManager() {
    m_plugin->setListener(nullptr);
}

bool AdManager::init() {
    inGameAdCountdown = 1;
    bannerShown = false;
    launchAdShown = false;
    m_plugin->start();
    m_plugin->setListener(this);
    cacheLaunchAd();
    cacheBannerAd();
    return true;
}

void AdManager::cacheLaunchAd() {
    m_plugin->cache(kLaunchPlacement);
}

void AdManager::cacheBannerAd() {
    m_plugin->cache(kBannerPlacement);
}

void AdManager::showBannerAd() {
    m_plugin->show(kBannerPlacement);
}

void AdManager::showAdOnLaunch() {
    if (launchAdShown) {
        return;
    }
    if (m_plugin->isAvailable(kLaunchPlacement)) {
        launchAdShown = true;
        m_plugin->show(kLaunchPlacement);
    }
}

void AdManager::showInGameAd(bool force) {
    --inGameAdCountdown;
    if (inGameAdCountdown > 0 && !force) {
        return;
    }
    m_plugin->show(kInGamePlacement);
    inGameAdCountdown = 1;
}

void AdManager::adViewDidReceiveAd(const std::string& name) {
    if (name == kBannerPlacement && !bannerShown) {
        bannerShown = true;
        showBannerAd();
    }
}

void AdManager::adViewDidFailToReceiveAdWithError(const std::string& /*name*/, const std::string& /*message*/) {}

void AdManager::adViewWillPresentScreen(const std::string& /*name*/) {}

void AdManager::adViewDidDismissScreen(const std::string& /*name*/) {}

void AdManager::adViewWillDismissScreen(const std::string& /*name*/) {}

void AdManager::adViewWillLeaveApplication(const std::string& /*name*/) {}

plugins::AdPlugin& AdManager::getPlugin() const {
    return *m_plugin;
}

int AdManager::getInGameAdCountdown() const {
    return inGameAdCountdown;
}

bool AdManager::isBannerShown() const {
    return bannerShown;
}

bool AdManager::isLaunchAdShown() const {
    return launchAdShown;
}
