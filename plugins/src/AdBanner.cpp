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
    const engine::Director* director = engine::Director::getInstance();
    if (director == nullptr) {
        return false;
    }
    const engine::Size visible = director->getVisibleSize();
    if (!initWithColor(kStripColor, visible.width, kHeight)) {
        return false;
    }
    setPosition(director->getVisibleOrigin());

    auto label = engine::Label::createWithSystemFont("Ad: Word Orchard, free word puzzles", "system", kTextSize);
    label->setTextColor(kTextColor);
    label->setWidth(visible.width - 8.0f);
    label->setPosition(visible.width / 2.0f, kHeight / 2.0f);
    addChild(std::move(label));

    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool AdBanner::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    return getWorldBoundingBox().containsPoint(touch->getLocation());
}

} // namespace plugins
