#include "AppDelegate.hpp"

#include "SplashScene.hpp"
#include "StoreHealthNotice.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Size.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"
#include "plugins/Analytics.hpp"

#include <algorithm>

namespace {

constexpr engine::Size designSize{480.0f, 320.0f};
constexpr engine::Size smallAssetSize{480.0f, 320.0f};
constexpr engine::Size mediumAssetSize{1024.0f, 768.0f};
constexpr engine::Size largeAssetSize{2048.0f, 1536.0f};
constexpr float kFrameInterval = 1.0f / 60.0f;

// How many picture pixels make one design point for pictures made for `assetSize`.
float factorFor(engine::Size assetSize) {
    return std::min(assetSize.height / designSize.height, assetSize.width / designSize.width);
}

} // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() = default;

void AppDelegate::initSurfaceAttributes() {
    engine::SurfaceAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    engine::Director::getInstance()->setSurfaceAttributes(attributes);
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    plugins::Analytics::init();
    if (director->getView() == nullptr) {
        director->setView(engine::View::create("test"));
    }
    engine::View* view = director->getView();
    director->setAnimationInterval(kFrameInterval);
    view->setDesignResolutionSize(designSize.width, designSize.height, engine::ResolutionPolicy::NoBorder);
    director->setContentScaleFactor(contentScaleFactorForFrameHeight(view->getFrameSize().height));
    // The factor stays as chosen for whoever reads it; the pictures are one set.
    director->setAssetPixelsPerPoint(assetPixelsPerPoint());
    director->runWithScene(SplashScene::createScene());
    if (const engine::SettingsStore* store = director->getSettings()) {
        StoreHealthNotice::showFor(*store);
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director* director = engine::Director::getInstance();
    director->getEventDispatcher().dispatchCustomEvent(kDidEnterBackgroundEvent);
    director->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

float AppDelegate::contentScaleFactorForFrameHeight(float frameHeight) {
    if (frameHeight > mediumAssetSize.height) {
        return factorFor(largeAssetSize);
    }
    if (frameHeight > smallAssetSize.height) {
        return factorFor(mediumAssetSize);
    }
    return factorFor(smallAssetSize);
}

float AppDelegate::assetPixelsPerPoint() {
    return factorFor(largeAssetSize);
}
