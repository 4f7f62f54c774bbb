#include "Stage.hpp"

#include "engine/platform/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/TransitionFade.hpp"

#include <utility>

namespace {

engine::Director* director() {
    return engine::Director::getInstance();
}

} // namespace

engine::Vec2 Stage::Area::centre() const {
    return {origin.x + size.width / 2.0f, origin.y + size.height / 2.0f};
}

bool Stage::Area::isLandscape() const {
    return size.width > size.height;
}

bool Stage::isUp() {
    return director() != nullptr;
}

Stage::Area Stage::visibleArea() {
    const engine::Director* running = director();
    return running != nullptr ? Area{running->getVisibleOrigin(), running->getVisibleSize()} : Area{};
}

engine::Size Stage::winSize() {
    const engine::Director* running = director();
    return running != nullptr ? running->getWinSize() : engine::Size{};
}

engine::SettingsStore* Stage::settings() {
    const engine::Director* running = director();
    return running != nullptr ? running->getSettings() : nullptr;
}

const engine::AssetFiles* Stage::assetFiles() {
    const engine::Director* running = director();
    return running != nullptr ? running->getAssetFiles() : nullptr;
}

engine::AudioEngine* Stage::audio() {
    const engine::Director* running = director();
    return running != nullptr ? running->getAudioEngine() : nullptr;
}

engine::PlatformServices* Stage::platform() {
    const engine::Director* running = director();
    return running != nullptr ? running->getPlatformServices() : nullptr;
}

engine::Scene* Stage::runningScene() {
    engine::Director* running = director();
    return running != nullptr ? running->getRunningScene() : nullptr;
}

engine::Node* Stage::overlay() {
    const engine::Director* running = director();
    return running != nullptr ? running->getOverlayRoot() : nullptr;
}

void Stage::show(std::unique_ptr<engine::Scene> scene) {
    if (engine::Director* running = director()) {
        running->replaceScene(std::move(scene));
    }
}

void Stage::fadeTo(float seconds, std::unique_ptr<engine::Scene> scene) {
    show(engine::TransitionFade::create(seconds, std::move(scene)));
}

engine::Accessibility* Stage::accessibility() {
    engine::Director* running = director();
    return running != nullptr ? &running->getAccessibility() : nullptr;
}

void Stage::announce(const std::string& text) {
    if (engine::Accessibility* access = accessibility()) {
        access->announce(text);
    }
}

void Stage::end() {
    if (engine::Director* running = director()) {
        running->end();
    }
}
