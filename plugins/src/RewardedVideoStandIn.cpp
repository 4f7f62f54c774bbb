#include "plugins/RewardedVideoStandIn.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Node.hpp"
#include "plugins/RewardedVideoCard.hpp"

namespace plugins {

namespace {

constexpr const char* kLogTag = "VIDEO";
constexpr const char* kCurrencyName = "coins";
constexpr int kRewardAmount = 10;

engine::Node* overlayRoot() {
    const engine::Director* director = engine::Director::getInstance();
    return director != nullptr ? director->getOverlayRoot() : nullptr;
}

} // namespace

RewardedVideoStandIn::RewardedVideoStandIn() = default;

RewardedVideoStandIn::~RewardedVideoStandIn() {
    if (RewardedVideoCard* card = getCard()) {
        card->removeFromParent();
    }
}

void RewardedVideoStandIn::start() {
    m_started = true;
}

void RewardedVideoStandIn::setListener(RewardedVideoListener* listener) {
    m_listener = listener;
}

void RewardedVideoStandIn::show(const std::string& zoneName) {
    ++m_showRequests;
    if (!m_started) {
        engine::Log::write(kLogTag, "show before start; ignored");
        return;
    }
    if (isShowing()) {
        engine::Log::write(kLogTag, "a video is already showing; ignored");
        return;
    }
    engine::Node* root = overlayRoot();
    const RewardedVideoInfo info = infoFor(zoneName);
    if (zoneName != kZone || !m_available || root == nullptr) {
        reportUnavailable(info);
        return;
    }
    auto card = RewardedVideoCard::create(kVideoSeconds, [this](bool watched) { finishVideo(watched); });
    if (!card) {
        engine::Log::write(kLogTag, "cannot make the video card");
        reportUnavailable(info);
        return;
    }
    card->setName(kCardName);
    root->addChild(std::move(card));
    if (m_listener != nullptr) {
        m_listener->onAdColonyStarted(info);
    }
}

void RewardedVideoStandIn::setAvailable(bool available) {
    if (available == m_available) {
        return;
    }
    m_available = available;
    if (m_started && m_listener != nullptr) {
        m_listener->onAdColonyChange(infoFor(kZone), available);
    }
}

bool RewardedVideoStandIn::isAvailable() const {
    return m_available;
}

bool RewardedVideoStandIn::isStarted() const {
    return m_started;
}

bool RewardedVideoStandIn::completeVideo() {
    RewardedVideoCard* card = getCard();
    if (card == nullptr) {
        return false;
    }
    card->end(true);
    return true;
}

bool RewardedVideoStandIn::skipVideo() {
    RewardedVideoCard* card = getCard();
    if (card == nullptr) {
        return false;
    }
    card->end(false);
    return true;
}

bool RewardedVideoStandIn::isShowing() const {
    return getCard() != nullptr;
}

int RewardedVideoStandIn::getShowRequestCount() const {
    return m_showRequests;
}

RewardedVideoCard* RewardedVideoStandIn::getCard() const {
    const engine::Node* root = overlayRoot();
    return root != nullptr ? root->getChildByName<RewardedVideoCard>(kCardName) : nullptr;
}

void RewardedVideoStandIn::finishVideo(bool watched) {
    if (RewardedVideoCard* card = getCard()) {
        card->removeFromParent();
    }
    if (m_listener == nullptr) {
        return;
    }
    const RewardedVideoInfo info = infoFor(kZone);
    m_listener->onAdColonyReward(info, kCurrencyName, kRewardAmount, watched);
    m_listener->onAdColonyFinished(info);
    // The service loads the next video at once and reports the zone's state again.
    m_listener->onAdColonyChange(info, m_available);
}

void RewardedVideoStandIn::reportUnavailable(const RewardedVideoInfo& info) {
    if (m_listener != nullptr) {
        m_listener->onAdColonyChange(info, false);
    }
}

RewardedVideoInfo RewardedVideoStandIn::infoFor(const std::string& zoneName) const {
    return RewardedVideoInfo{zoneName, kCurrencyName, kRewardAmount};
}

} // namespace plugins
