#pragma once

#include "PlayerStats.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"

#include <memory>
#include <string>

namespace engine {
class Event;
class ListView;
class Scene;
class Widget;
} // namespace engine

/// The player's statistics (PlayerStats) in a list that scrolls under a header band: puzzles
/// played and finished, words found, hints bought, the daily streak and the best one; a bar
/// chart of the finish times per grid size, each bar the mean time with the best marked in it,
/// the numbers beside it; and per category its grids finished of eight. The back key returns
/// to the title screen.
class StatsScreen : public engine::LayerColor {
public:
    /// Names of the list's rows, for tests and the dump.
    static constexpr const char* kFiguresRowName = "stats_figures";
    /// "stats_grid_<g>" and "stats_category_<n>".
    [[nodiscard]] static std::string gridRowName(int cellsPerSide);
    [[nodiscard]] static std::string categoryRowName(int levelNumber);
    /// The text beside a grid size's bar: "best 0:42 · mean 1:05 · 3 done", or "none yet".
    [[nodiscard]] static std::string gridTimesText(const PlayerStats::GridTimes& times);

    /// A new scene holding a new statistics screen.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<StatsScreen> create();

    StatsScreen();
    ~StatsScreen() override;

    /// Reads the statistics and lays the screen out.
    bool init() override;
    /// The back key: back sound, then the title screen through a fade. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Builds every part for the visible area of `size` at `origin`, replacing what was there.
    void layOut(engine::Vec2 origin, engine::Size size);

    [[nodiscard]] const PlayerStats::Summary& summary() const;
    /// The scrolling list of rows.
    [[nodiscard]] engine::ListView* getListView() const;

private:
    [[nodiscard]] std::unique_ptr<engine::Widget> figuresRow(float width) const;
    /// A section's title, with a `note` at the right (the bars' colours).
    [[nodiscard]] static std::unique_ptr<engine::Widget> sectionRow(const std::string& title, float width,
                                                                    const std::string& note = {});
    [[nodiscard]] std::unique_ptr<engine::Widget> gridRow(const PlayerStats::GridTimes& times, int longest,
                                                          float width) const;
    [[nodiscard]] std::unique_ptr<engine::Widget> categoryRow(int levelNumber, float width) const;

    PlayerStats::Summary m_summary;
    engine::ListView* m_list = nullptr;
};
