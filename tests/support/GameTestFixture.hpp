#pragma once

#include "CalendarDate.hpp"
#include "EngineTestFixture.hpp"
#include "GameSetup.hpp"
#include "LetterGrid.hpp"
#include "WordObject.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class GameSceneNew;
class Popup;

namespace engine {
class Node;
}

namespace plugins {
class AdStandIn;
class RewardedVideoStandIn;
} // namespace plugins

/// The engine fixture set up for the game's screens: the packaged assets under `assetRoot`, a
/// 540 x 960 frame (visible 180 x 320 points at origin (150, 0)) with the application's content
/// scale for it (2048 / 480), and services of the test's own as the application's set-up builds
/// them, with randomness seeded with kSeed; they are dropped at the end of the test.
class GameTestFixture : public EngineTestFixture {
protected:
    static constexpr std::uint32_t kSeed = 20240611u;
    /// The date the game goes by in every test (a Wednesday), unless a test fixes another.
    static constexpr CalendarDate kToday{2027, 1, 20};

    explicit GameTestFixture(const std::filesystem::path& assetRoot);
    ~GameTestFixture() override;

    /// Stores a saved puzzle record for (levelNumber, levelMode) and makes it the current choice
    /// as the level selection screen would ("level-number", "level-mode", and the record's
    /// seconds left as "current-level-time").
    void saveRecord(int levelNumber, const std::string& levelMode, const LetterGrid& grid,
                    const std::vector<WordObject>& remaining, const std::vector<WordObject>& found,
                    int secondsLeft = 120);
    /// Runs a new game screen (at once, or replacing the running scene with one frame) and
    /// returns it.
    GameSceneNew* startGame();
    /// The game screen of the running scene, or nullptr.
    [[nodiscard]] GameSceneNew* runningGame();
    /// The class name of the running scene's first child ("" without one).
    [[nodiscard]] std::string runningScreenClass();

    /// Taps the centre of a node's bounds in scene points.
    void tapNode(const engine::Node* node);
    /// Down on the first cell, a move to each further cell, up; one frame apart.
    void dragCells(GameSceneNew* game, const std::vector<engine::Vec2>& cells);
    /// The popup of type T among the game screen's children, or nullptr.
    template <typename T>
    [[nodiscard]] T* findChild(const engine::Node* parent) const;
    /// The close button of an open popup.
    [[nodiscard]] engine::Node* closeButtonOf(const Popup* popup) const;
    /// The rewarded-video stand-in behind the coin seller.
    [[nodiscard]] plugins::RewardedVideoStandIn& videoStandIn();
    /// The ad stand-in behind the game's ad manager.
    [[nodiscard]] plugins::AdStandIn& adStandIn();

private:
    app::GameStandIns m_standIns;

public:
    /// A known 5 x 5 puzzle (6 lines per side), rows from the top:
    ///   H P X O F / E U E Y W / N E K A G / B Z J V O / C A T Q D
    [[nodiscard]] static LetterGrid animalGrid();
    /// Its words, in this order: CAT (0,0) right, DOG (4,0) up, BEE (0,1) right_up,
    /// FOX (4,4) left, HEN (0,4) down, PEA (1,4) right_down.
    [[nodiscard]] static std::vector<WordObject> animalWords();
    /// The word of animalWords() with that text.
    [[nodiscard]] static WordObject animalWord(const std::string& text);

    /// Letter (x, y) of a known test grid of N cells per side: 'A' + (7x + 3y) mod 26.
    [[nodiscard]] static std::string formulaLetter(int x, int y);
    /// A letter grid of N + 1 lines per side filled with formulaLetter on its N x N cells.
    [[nodiscard]] static LetterGrid formulaGrid(int cellsPerSide);
    /// The word a line of `length` letters spells on a formulaGrid.
    [[nodiscard]] static std::string formulaWord(int x, int y, int dx, int dy, int length);
};

template <typename T>
T* GameTestFixture::findChild(const engine::Node* parent) const {
    if (parent == nullptr) {
        return nullptr;
    }
    for (const auto& child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child.get())) {
            return typed;
        }
    }
    return nullptr;
}
