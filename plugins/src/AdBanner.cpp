#include "plugins/AdBanner.hpp"

#include "engine/core/Touch.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"

namespace plugins {

namespace {

constexpr engine::Color4B kStripColor{28, 32, 58, 255};
constexpr engine::Color4B kTextColor{236, 236, 244, 255};
constexpr float kTextSize = 8.0f;

} // namespace

std::unique_ptr<AdBanner> AdBanner::create() {
    auto banner = std::make_unique<AdBanner>();
    return banner->init() ? std::move(banner) : nullptr;
}

AdBanner::AdBanner() = default;

bool AdBanner::init() {
    if (engine::Director::getInstance() == nullptr || !initWithColor(kStripColor, 0.0f, kHeight)) {
        return false;
    }
    auto label = engine::Label::createWithSystemFont("Ad: Word Orchard, free word puzzles", "system", kTextSize);
    label->setTextColor(kTextColor);
    m_text = addChild(std::move(label));
    layout();

    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void AdBanner::layout() {
    const engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
        return;
    }
    const engine::Size visible = director->getVisibleSize();
    setContentSize({visible.width, kHeight});
    setPosition(director->getVisibleOrigin());
    m_text->setWidth(visible.width - 8.0f);
    m_text->setPosition(visible.width / 2.0f, kHeight / 2.0f);
}

void AdBanner::onViewChanged() {
    LayerColor::onViewChanged();
    layout();
}

bool AdBanner::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    return getWorldBoundingBox().containsPoint(touch->getLocation());
}

} // namespace plugins
