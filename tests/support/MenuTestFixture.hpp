#pragma once

#include "GameTestFixture.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Touch.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/scene/Node.hpp"

#include <filesystem>
#include <string>
#include <vector>

/// The game fixture for the menu screens: the packaged assets, a 540 x 960 frame (visible
/// 180 x 320 at origin (150, 0)) unless a test re-fits it, and helpers to find nodes, touch
/// them, and see what the ad stand-in and the audio engine were asked for.
class MenuTestFixture : public GameTestFixture {
protected:
    explicit MenuTestFixture(const std::filesystem::path& assetRoot);
    ~MenuTestFixture() override;

    /// The screen layer of type T of the running scene, or nullptr.
    template <typename T>
    [[nodiscard]] T* runningScreen();
    /// Every node of type T under `root` (root included), depth first in drawing order.
    template <typename T>
    [[nodiscard]] static std::vector<T*> findAll(engine::Node* root);

    /// The centre of a node's bounds in scene points.
    [[nodiscard]] static engine::Vec2 centreOf(const engine::Node* node);
    /// One touch phase at the centre of a node.
    bool touchNode(engine::TouchPhase phase, const engine::Node* node);
    /// The files of every effect played so far, in order.
    [[nodiscard]] std::vector<std::string> playedEffects();
    /// The placements the ad stand-in has shown since the fixture was made.
    [[nodiscard]] std::vector<std::string> adsShownSinceStart();

private:
    static void collect(engine::Node* node, std::vector<engine::Node*>& out);

    std::size_t m_adsShownAtStart = 0;
};

template <typename T>
T* MenuTestFixture::runningScreen() {
    return findChild<T>(director().getRunningScene());
}

template <typename T>
std::vector<T*> MenuTestFixture::findAll(engine::Node* root) {
    std::vector<engine::Node*> nodes;
    collect(root, nodes);
    std::vector<T*> typed;
    for (engine::Node* node : nodes) {
        if (auto* match = dynamic_cast<T*>(node)) {
            typed.push_back(match);
        }
    }
    return typed;
}
