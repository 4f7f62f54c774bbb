#pragma once

#include "Stage.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Event;
class Node;
class Scene;
class Sprite;
} // namespace engine

class WordTile;

/// The title screen: a band across the top with the letter-tile title VEKA / TOLMIK falling and
/// sliding into place over 2 s, a large play button and the settings and shop buttons. Building
/// it creates the game's services, gives a first run its 100 coins and plays the launch sound.
/// Play opens the category screen; the back key ends the application. When the view changes
/// (a turn, a resized window) the screen lays itself out again for the new visible area; the
/// title's tiles go on to their places in the new layout, or are there already when they had
/// arrived.
class SplashScene : public engine::LayerColor {
public:
    static constexpr const char* kSettingsButtonName = "settings_button";
    static constexpr const char* kShoppingButtonName = "shopping_button";
    /// What a screen reader says when the screen comes up.
    static constexpr const char* kAccessName = "Veka Tolmik, title screen";
    /// The buttons of the puzzle of the day's calendar and of the statistics.
    static constexpr const char* kDailyButtonName = "daily_button";
    static constexpr const char* kStatsButtonName = "stats_button";

    /// A new scene holding a new title screen.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<SplashScene> create();

    SplashScene();
    ~SplashScene() override;

    /// Builds the screen, the services and the title, then the first-run coins and the sound.
    bool init() override;
    /// The back key: back sound, the "ingame" ad request, then the engine ends and the process
    /// exits with status 0. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;

    /// The settings and shop buttons' click handler: opens the popup the sender names.
    void buttonClickEvent(engine::Node* sender);

    /// Places the first row (VEKA) and starts its drop; schedules the six second-row steps.
    void initTiles();
    // The second row (TOLMIK), one tile each, run once 0.3 s after initTiles; the argument is
    // the scheduler's and is not used.
    void layer2TileAnimT(float dt);
    void layer2TileAnimO(float dt);
    void layer2TileAnimL(float dt);
    void layer2TileAnimM(float dt);
    void layer2TileAnimI(float dt);
    void layer2TileAnimK(float dt);

protected:
    /// Lays the screen out again for a turned or resized frame.
    void onViewChanged() override;

private:
    /// A tile of the title and the place it comes to rest at.
    struct TitleTile {
        WordTile* tile = nullptr;
        /// 0 for VEKA, 1 for TOLMIK.
        int row = 0;
        int k = 0;
    };

    /// Touch ended on play: click sound, the launch ad request, the category screen at once.
    void onPlayTouched(engine::Widget::TouchEventType type);
    /// The daily and statistics buttons, placed.
    void addDailyAndStatsButtons();
    /// The daily and statistics buttons side by side, in the middle of the room between the band
    /// and the top of the play button, for the visible area now.
    void placeDailyAndStatsButtons();
    /// Second-row tile k slides in from the left (even k) or the right (odd k).
    void slideInSecondRowTile(int k);
    /// The band and the buttons for the visible area as it is now; the tiles that are there move
    /// by as much as their resting places do, so those still on their way end up there too.
    void layout();
    /// The layer's colour, the band's tint and the tiles' and pills' in the player's theme, again
    /// after the options page changed one.
    void applyTheme();
    /// Where tile k of `row` comes to rest on `area`.
    [[nodiscard]] static engine::Vec2 restingPlace(const Stage::Area& area, int row, int k);

    engine::Sprite* m_band = nullptr;
    engine::Button* m_play = nullptr;
    engine::Button* m_settingsButton = nullptr;
    engine::Button* m_shopButton = nullptr;
    std::vector<TitleTile> m_tiles;
    // The area the screen was last laid out for.
    Stage::Area m_laidOutFor;
};
