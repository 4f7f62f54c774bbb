#pragma once

#include "engine/core/Rect.hpp"
#include "engine/scene/Node.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameSceneNew;

namespace engine {
class Director;
class MemorySettingsStore;
class Scene;
class SdlBackend;
class SdlWindow;
} // namespace engine

/// The game as the application starts it on a frame of a given size, with text measured by the
/// real renderer (headless SDL) but no frame rasterised: only where things are matters to the
/// layout tests, and drawing every frame at 2400 x 2400 would cost minutes. The settings live in
/// memory; the services are the application's, seeded. turn() changes the frame as a turned
/// phone or a resized window does.
class MeasuredGame {
public:
    /// A puzzle to play: a saved one of `cellsPerSide` with these words (every one "right"
    /// from its start cell, over a fixed letter pattern), or with none a fresh one of GAMES.
    struct PuzzleCase {
        const char* name;
        int cellsPerSide;
        std::vector<std::string> savedWords;
    };

    /// The game's pictures and font from `resources` (the packaged assets). The bool keys of
    /// `keptOn` (the player's options, say) are on in the store from before the first screen,
    /// and again in every fresh store startGame makes.
    MeasuredGame(const std::filesystem::path& resources, int frameWidth, int frameHeight,
                 std::vector<std::string> keptOn = {});
    ~MeasuredGame();
    MeasuredGame(const MeasuredGame&) = delete;
    MeasuredGame& operator=(const MeasuredGame&) = delete;

    /// Whether the window, the renderer and the first screen came up.
    [[nodiscard]] bool isUp() const;
    [[nodiscard]] engine::Director& director() const;
    [[nodiscard]] engine::MemorySettingsStore& settings() const;
    [[nodiscard]] engine::Rect visibleArea() const;

    /// `count` frames of 1/60 s.
    void frames(int count);
    /// A touch down and up at the middle of a node's bounds, a frame after each.
    void tap(const engine::Node* node);
    /// The frame becomes `width` x `height` pixels, as after a turn of the phone.
    void turn(int width, int height);
    /// Runs a scene in place of the running one (one frame).
    void show(std::unique_ptr<engine::Scene> scene);
    /// A fresh store holding the puzzle of `puzzle`, `coins` coins and its choice of GAMES,
    /// then a new game screen over it, seeded alike every time.
    GameSceneNew* startGame(const PuzzleCase& puzzle, int coins);

    /// The running scene's first child of type T, or nullptr.
    template <typename T>
    [[nodiscard]] T* screen() const;
    /// The first child of type T of `parent`, or nullptr.
    template <typename T>
    [[nodiscard]] static T* childOf(const engine::Node* parent);

private:
    [[nodiscard]] engine::Node* firstChildOfScene(const std::function<bool(engine::Node*)>& matches) const;

    class Measuring;
    std::unique_ptr<engine::SdlWindow> m_window;
    std::unique_ptr<engine::SdlBackend> m_backend;
    std::unique_ptr<Measuring> m_measuring;
    std::unique_ptr<engine::Director> m_director;
    engine::MemorySettingsStore* m_settings = nullptr;
    std::vector<std::string> m_keptOn;
    void storeKept();
};

template <typename T>
T* MeasuredGame::screen() const {
    return dynamic_cast<T*>(firstChildOfScene([](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
}

template <typename T>
T* MeasuredGame::childOf(const engine::Node* parent) {
    for (const auto& child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child.get())) {
            return typed;
        }
    }
    return nullptr;
}
