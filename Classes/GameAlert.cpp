#include "GameAlert.hpp"

#include "Stage.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/LayerColor.hpp"

namespace {

constexpr const char* kFontFile = "fonts/sans-regular.ttf";
constexpr float kFontSize = 8.0f;
constexpr engine::Color4B kBandColor{208, 58, 82, 255};
// Light, shade and trim laid over the band, stretched to it.
constexpr const char* kFinishImage = "alert_band.png";
// The text wraps this far in from the band's ends: the longer message runs wider than the
// narrowest phones at its size.
constexpr float kTextMargin = 8.0f;
constexpr int kBandZOrder = -1;
constexpr int kTextZOrder = 3;
const char* const kHideKey = "game-alert-hide";

} // namespace

std::unique_ptr<GameAlert> GameAlert::create() {
    auto alert = std::make_unique<GameAlert>();
    if (!alert->init()) {
        return nullptr;
    }
    return alert;
}

GameAlert::GameAlert() = default;

GameAlert::~GameAlert() = default;

bool GameAlert::init() {
    if (!Node::init()) {
        return false;
    }
    m_band = addChild(engine::LayerColor::create(kBandColor, 0.0f, kBandHeight), kBandZOrder);
    auto finish = engine::Sprite::create(kFinishImage);
    const engine::Size picture = finish->getContentSize();
    if (picture.width > 0.0f && picture.height > 0.0f) {
        m_finish = addChild(std::move(finish), kBandZOrder);
    }
    layout();
    return true;
}

void GameAlert::layout() {
    const float visibleWidth = Stage::visibleArea().size.width;
    setContentSize({visibleWidth, kBandHeight});
    if (m_band != nullptr) {
        m_band->setContentSize({visibleWidth, kBandHeight});
        m_band->setPosition(0.0f, 0.0f);
    }
    if (m_finish != nullptr) {
        const engine::Size picture = m_finish->getContentSize();
        m_finish->setScale(visibleWidth / picture.width, kBandHeight / picture.height);
        m_finish->setPosition(visibleWidth / 2.0f, kBandHeight / 2.0f);
    }
    for (engine::Label* label : m_texts) {
        label->setWidth(visibleWidth - 2.0f * kTextMargin);
        label->setPosition(visibleWidth / 2.0f, kBandHeight / 2.0f);
    }
}

void GameAlert::onViewChanged() {
    Node::onViewChanged();
    layout();
    if (getParent() != nullptr) {
        setPosition(getParent()->convertToNodeSpace(Stage::visibleArea().centre()));
    }
}

void GameAlert::setText(const std::string& text) {
    auto label = engine::Label::createWithTTF(text, kFontFile, kFontSize);
    if (!label) {
        return;
    }
    label->setAnchorPoint({0.5f, 0.5f});
    m_texts.push_back(addChild(std::move(label), kTextZOrder));
    layout();
}

namespace {

// Centres the alert on the visible area, in `parent` at z-order 5, until `duration` has passed.
GameAlert* showIn(engine::Node* parent, std::unique_ptr<GameAlert> alert, float duration) {
    if (!alert || parent == nullptr) {
        return nullptr;
    }
    alert->setAnchorPoint({0.5f, 0.5f});
    alert->setPosition(Stage::visibleArea().centre());
    GameAlert* shown = parent->addChild(std::move(alert), GameAlert::kSceneZOrder);
    if (shown != nullptr) {
        // What the band says is said to a screen reader too.
        for (const auto& child : shown->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                Stage::announce(label->getString());
            }
        }
        shown->scheduleOnce([shown](float dt) { shown->hide(dt); }, duration, kHideKey);
    }
    return shown;
}

} // namespace

GameAlert* GameAlert::show(std::unique_ptr<GameAlert> alert, float duration) {
    return showIn(Stage::runningScene(), std::move(alert), duration);
}

GameAlert* GameAlert::showAboveScreens(std::unique_ptr<GameAlert> alert, float duration) {
    return showIn(Stage::overlay(), std::move(alert), duration);
}

void GameAlert::hide(float /*dt*/) {
    removeFromParent();
}
