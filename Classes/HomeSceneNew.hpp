#pragma once

#include "InitialLevelStatusModel.hpp"
#include "Stage.hpp"
#include "engine/core/Size.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class ListView;
class Scene;
class Sprite;
} // namespace engine

/// The category screen: a header band with "Select" / "Category" and the list of the 24
/// categories sliding in from the left. Every touch event on an item stores that category as
/// the choice; lifting the finger on it opens the level selection screen at once. The back key
/// fades to the title screen. When the view changes (a turn, a resized window) the screen lays
/// itself out again for the new visible area, the list scrolled as it was.
class HomeSceneNew : public engine::LayerColor {
public:
    /// A new scene holding a new category screen.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<HomeSceneNew> create();

    HomeSceneNew();
    ~HomeSceneNew() override;

    /// Builds the header and the list, then fills it (initLevelsUI).
    bool init() override;
    /// The back key: back sound, then the title screen through the 0.5 s fade.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;

    /// Loads the records, appends one item per category (category 1 on top): starred once all
    /// its grids are finished, else plain with the count of finished grids ("3/8") when there
    /// are any; then starts the slide-in.
    void initLevelsUI(engine::ListView* list);
    /// (Re)loads levelStatusModels from the settings store (it reads no file).
    void populateDataFromJson();
    /// The item picture for category i, scaled to exactly `size`.
    [[nodiscard]] std::unique_ptr<engine::Button> getLevelButton(engine::Size size, int categoryNumber);
    /// A plain item: the name with only its first character upper case ("Tv shows").
    [[nodiscard]] std::unique_ptr<engine::Button> getLockedSprite(int categoryNumber);
    /// A starred item: the name as stored and a star; the record's fields are not consulted.
    [[nodiscard]] std::unique_ptr<engine::Button> getUnLockedSprite(int categoryNumber, InitialLevelStatusModel model);
    /// Tags the item, lets touches pass to the list and attaches the item's touch handler.
    void addButtonClickEvent(engine::Button* button, int categoryNumber);

    /// The first character kept, every later one in lower case: "80S" gives "80s".
    [[nodiscard]] static std::string itemTitle(const std::string& categoryName);

    [[nodiscard]] const std::vector<InitialLevelStatusModel>& getLevelStatusModels() const;
    [[nodiscard]] engine::ListView* getListView() const;
    [[nodiscard]] engine::Sprite* getBgTopSprite() const;

protected:
    void onViewChanged() override;

private:
    /// Stores the touched category as the choice (every touch event of an item).
    void storeSelection(int categoryNumber);
    /// The header, the items and the list for the visible area as it is now.
    void layout();
    /// An item's texts for its scale: a plain item's title and count of finished grids at their
    /// natural size, a starred item's name and star in their shape at the item's height.
    static void fitItemTexts(engine::Button& item);

    std::vector<InitialLevelStatusModel> levelStatusModels;
    engine::ListView* listView = nullptr;
    float itemHeight = 25.0f;
    float itemGap = 5.0f;
    float listTopPadding = 0.0f;
    engine::Sprite* bgTopSprite = nullptr;
    // The area the screen was last laid out for.
    Stage::Area m_laidOutFor;
};
