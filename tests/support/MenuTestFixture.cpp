#include "MenuTestFixture.hpp"

#include "AdManager.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "plugins/AdStandIn.hpp"

MenuTestFixture::MenuTestFixture(const std::filesystem::path& assetRoot) : GameTestFixture(assetRoot) {
    // Made and set up, as the title screen leaves the ad service.
    static_cast<void>(AdManager::getInstance());
    m_adsShownAtStart = adStandIn().getShownPlacements().size();
}

MenuTestFixture::~MenuTestFixture() = default;

engine::Vec2 MenuTestFixture::centreOf(const engine::Node* node) {
    const engine::Rect box = node->getWorldBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

bool MenuTestFixture::touchNode(engine::TouchPhase phase, const engine::Node* node) {
    return touch(phase, centreOf(node));
}

std::vector<std::string> MenuTestFixture::playedEffects() {
    std::vector<std::string> files;
    for (const auto& play : audio().getPlays()) {
        files.push_back(play.file);
    }
    return files;
}

std::vector<std::string> MenuTestFixture::adsShownSinceStart() {
    const std::vector<std::string>& shown = adStandIn().getShownPlacements();
    return {shown.begin() + static_cast<std::ptrdiff_t>(m_adsShownAtStart), shown.end()};
}

void MenuTestFixture::collect(engine::Node* node, std::vector<engine::Node*>& out) {
    if (node == nullptr) {
        return;
    }
    out.push_back(node);
    for (const auto& child : node->getChildren()) {
        collect(child.get(), out);
    }
}
