#include "plugins/RewardedVideoCard.hpp"

#include "engine/core/Touch.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/Label.hpp"
#include "engine/ui/LayerColor.hpp"

#include <string>
#include <utility>

namespace plugins {

namespace {

constexpr engine::Color4B kScreenColor{12, 12, 20, 235};
constexpr engine::Color4B kSkipBoxColor{90, 90, 110, 255};
constexpr float kTitleFontSize = 28.0f;
constexpr float kCountdownFontSize = 16.0f;
constexpr float kSkipFontSize = 10.0f;
constexpr float kSkipBoxWidth = 40.0f;
// A finger's size at least (44 CSS pixels on a 360 x 640 phone).
constexpr float kSkipBoxHeight = 22.0f;
constexpr float kSkipBoxMargin = 8.0f;
const char* const kTickKey = "rewarded-video-tick";

std::string countdownText(int seconds) {
    return std::to_string(seconds) + " s";
}

} // namespace

std::unique_ptr<RewardedVideoCard> RewardedVideoCard::create(int seconds, EndHandler onEnd) {
    auto card = std::make_unique<RewardedVideoCard>(seconds, std::move(onEnd));
    if (!card->init()) {
        return nullptr;
    }
    return card;
}

RewardedVideoCard::RewardedVideoCard(int seconds, EndHandler onEnd)
    : m_secondsLeft(seconds), m_onEnd(std::move(onEnd)) {}

bool RewardedVideoCard::init() {
    if (!ModalOverlay::init()) {
        return false;
    }
    const engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
        return false;
    }
    const engine::Size window = director->getWinSize();
    addChild(engine::LayerColor::create(kScreenColor, window.width, window.height));
    m_titleLabel = addChild(engine::Label::createWithSystemFont("video", "", kTitleFontSize));
    m_countdownLabel =
        addChild(engine::Label::createWithSystemFont(countdownText(m_secondsLeft), "", kCountdownFontSize));
    auto skip = engine::LayerColor::create(kSkipBoxColor, kSkipBoxWidth, kSkipBoxHeight);
    auto skipLabel = engine::Label::createWithSystemFont("Skip", "", kSkipFontSize);
    skipLabel->setPosition(kSkipBoxWidth / 2.0f, kSkipBoxHeight / 2.0f);
    skip->addChild(std::move(skipLabel));
    engine::AccessInfo skipInfo;
    skipInfo.role = engine::AccessRole::Button;
    skipInfo.name = "Skip the video";
    skipInfo.activate = [this] { end(false); };
    skip->setAccessInfo(std::move(skipInfo));
    m_skipBox = addChild(std::move(skip));
    engine::AccessInfo cardInfo;
    cardInfo.role = engine::AccessRole::Dialog;
    cardInfo.name = "Video";
    setAccessInfo(std::move(cardInfo));
    layout();

    schedule([this](float dt) { tick(dt); }, 1.0f, kTickKey);
    return true;
}

void RewardedVideoCard::layout() {
    const engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
        return;
    }
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const float centreX = origin.x + visible.width / 2.0f;
    const float centreY = origin.y + visible.height / 2.0f;
    m_titleLabel->setPosition(centreX, centreY + kTitleFontSize / 2.0f);
    m_countdownLabel->setPosition(centreX, centreY - kCountdownFontSize);
    m_skipBox->setPosition(origin.x + visible.width - kSkipBoxWidth - kSkipBoxMargin,
                           origin.y + visible.height - kSkipBoxHeight - kSkipBoxMargin);
}

void RewardedVideoCard::onViewChanged() {
    ModalOverlay::onViewChanged();
    layout();
}

void RewardedVideoCard::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (m_skipBox != nullptr && m_skipBox->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch))) {
        end(false);
    }
}

int RewardedVideoCard::getSecondsLeft() const {
    return m_secondsLeft;
}

engine::LayerColor* RewardedVideoCard::getSkipBox() const {
    return m_skipBox;
}

void RewardedVideoCard::end(bool watched) {
    if (m_ended) {
        return;
    }
    m_ended = true;
    unschedule(kTickKey);
    if (m_onEnd) {
        m_onEnd(watched);
    }
}

void RewardedVideoCard::tick(float /*dt*/) {
    if (m_secondsLeft > 0) {
        --m_secondsLeft;
    }
    if (m_countdownLabel != nullptr) {
        m_countdownLabel->setString(countdownText(m_secondsLeft));
    }
    if (m_secondsLeft == 0) {
        end(true);
    }
}

} // namespace plugins
