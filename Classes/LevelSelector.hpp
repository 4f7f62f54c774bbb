#pragma once

#include "Stage.hpp"
#include "engine/core/Size.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"

#include <memory>

namespace engine {
class Button;
class Event;
class ListView;
class Node;
class Scene;
class Sprite;
} // namespace engine

/// The level selection screen: the chosen category's name in a header band and the eight grid
/// buttons "Grid 5" to "Grid 12" sliding in from the right, each finished one starred. Lifting
/// the finger on a button stores the grid's keys and fades to the game screen; the back key
/// returns to the category screen at once. When the view changes (a turn, a resized window) the
/// screen lays itself out again for the new visible area, the list scrolled as it was; on a
/// landscape screen the buttons keep their picture's proportions.
class LevelSelector : public engine::LayerColor {
public:
    /// A new scene holding a new level selection screen (callers replace at once).
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<LevelSelector> create();

    LevelSelector();
    ~LevelSelector() override;

    /// Builds the header, the list and its slide-in.
    bool init() override;
    /// The back key: back sound, then the category screen at once. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;

    /// Appends the items for grid sizes 5 to 12 to `list` and starts its slide-in.
    void initLevelsUI(engine::ListView* list);
    /// The item for grid size N (5..12): its picture, the "Grid N" title, a star when the grid
    /// is finished ("Grid-<N>-is-complete"), and its handler.
    [[nodiscard]] std::unique_ptr<engine::Button> getLockedSprite(int gridSize);
    /// The item picture for grid size N, scaled to exactly `size`.
    [[nodiscard]] std::unique_ptr<engine::Button> getLevelButton(engine::Size size, int gridSize);
    /// Tags the item with N, lets touches pass to the list and installs the grid handler.
    void addButtonClickEvent(engine::Button* button, int gridSize);
    /// Stores "gridsize" = gridRow and fades to a new game screen.
    void goToGameScene(engine::Node* sender, int gridRow);

    /// The header band (a child of this screen).
    [[nodiscard]] engine::Sprite* getBgTopSprite() const;
    /// The list of grid buttons (a child of this screen).
    [[nodiscard]] engine::ListView* getListView() const;

protected:
    void onViewChanged() override;

private:
    /// The finger was lifted on the item of grid size N: the level's keys, then the game.
    void chooseGrid(engine::Node* sender, int gridSize);
    /// The header, the buttons and the list for the visible area as it is now.
    void layout();

    engine::Sprite* bgTopSprite = nullptr;
    engine::ListView* listView = nullptr;
    float itemHeight = 25.0f;
    float itemGap = 5.0f;
    float listTopPadding = 0.0f;
    // The area the screen was last laid out for.
    Stage::Area m_laidOutFor;
};
