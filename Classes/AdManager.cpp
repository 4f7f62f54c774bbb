#include "AdManager.hpp"

#include "engine/Log.hpp"
#include "plugins/AdPlugin.hpp"
#include "plugins/AdStandIn.hpp"

#include <cstdlib>
#include <new>
#include <utility>

namespace {

[[noreturn]] void failOutOfMemory() {
    engine::Log::write("ADS", "FATAL: Not enough memory");
    std::abort();
}

} // namespace

AdManager* AdManager::getInstance() {
    static std::unique_ptr<AdManager> instance;
    if (!instance) {
        std::unique_ptr<plugins::AdPlugin> plugin(new (std::nothrow) plugins::AdStandIn());
        if (!plugin) {
            failOutOfMemory();
        }
        instance.reset(new (std::nothrow) AdManager(std::move(plugin)));
        if (!instance) {
            failOutOfMemory();
        }
        instance->init();
    }
    return instance.get();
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
