#include "ProductManager.hpp"

#include "GameAlert.hpp"
#include "ServiceInstance.hpp"
#include "SettingsKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <algorithm>
#include <limits>
#include <new>

namespace {

constexpr const char* kWatchVideoProduct = "watch_video";

engine::SettingsStore* settings() {
    engine::Director* director = engine::Director::getInstance();
    return director != nullptr ? director->getSettings() : nullptr;
}

void showAlert(const char* message) {
    auto alert = GameAlert::create();
    if (!alert) {
        return;
    }
    alert->setText(message);
    GameAlert::show(std::move(alert), ProductManager::kAlertSeconds);
}

} // namespace

ProductManager* ProductManager::getInstance() {
    return ServiceInstance<ProductManager>::get(
        "SHOP", [] { return new (std::nothrow) ProductManager(); }, [](ProductManager& shop) { shop.init(); });
}

ProductManager::ProductManager() : m_rewardedVideo(std::make_unique<plugins::RewardedVideoStandIn>()) {}

ProductManager::~ProductManager() {
    m_rewardedVideo->setListener(nullptr);
}

bool ProductManager::init() {
    m_rewardedVideo->setListener(this);
    m_rewardedVideo->start();
    videoRequested = false;
    return true;
}

std::string ProductManager::getProductName(ProductType type) {
    switch (type) {
    case ProductType::WATCH_VIDEO:
        return kWatchVideoProduct;
    }
    return "";
}

bool ProductManager::requestPurchase(ProductType type) {
    if (getProductName(type) != kWatchVideoProduct) {
        return false;
    }
    // One request at a time: further taps wait for the service's next availability report.
    if (!videoRequested) {
        videoRequested = true;
        m_rewardedVideo->show(kVideoZone);
    }
    return true;
}

void ProductManager::updateCoins(int amount) {
    engine::SettingsStore* store = settings();
    if (store == nullptr) {
        engine::Log::write("SHOP", "no settings store; coins not added");
        return;
    }
    const std::string key(SettingsKeys::kTotalCoins);
    const long long sum =
        static_cast<long long>(store->getIntegerForKey(key, SettingsKeys::kDefaultTotalCoins)) + amount;
    // A balance edited outside the game must not overflow.
    const long long clamped =
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    store->setIntegerForKey(key, static_cast<int>(clamped));
}

void ProductManager::onAdColonyChange(const plugins::RewardedVideoInfo& /*info*/, bool available) {
    if (!videoRequested) {
        return;
    }
    if (!available) {
        showAlert(kNotAvailableMessage);
    }
    videoRequested = false;
}

void ProductManager::onAdColonyReward(const plugins::RewardedVideoInfo& /*info*/, const std::string& /*currencyName*/,
                                      int /*amount*/, bool success) {
    if (!success) {
        return;
    }
    // A completed video is always worth the same, whatever the service says.
    showAlert(kRewardMessage);
    updateCoins(kCoinsPerVideo);
}

void ProductManager::onAdColonyStarted(const plugins::RewardedVideoInfo& /*info*/) {}

void ProductManager::onAdColonyFinished(const plugins::RewardedVideoInfo& /*info*/) {}

bool ProductManager::isVideoRequested() const {
    return videoRequested;
}

plugins::RewardedVideo& ProductManager::getRewardedVideo() const {
    return *m_rewardedVideo;
}
