#include "ProductManager.hpp"

#include "GameAlert.hpp"
#include "ServiceInstance.hpp"
#include "Wallet.hpp"
#include "plugins/RewardedVideo.hpp"

#include <utility>

namespace {

constexpr const char* kWatchVideoProduct = "watch_video";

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
    return ServiceInstance<ProductManager>::getRegistered("SHOP", [](ProductManager& shop) { shop.init(); });
}

ProductManager::ProductManager(std::unique_ptr<plugins::RewardedVideo> rewardedVideo)
    : m_rewardedVideo(std::move(rewardedVideo)) {}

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
    Wallet::getInstance()->add(amount);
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
