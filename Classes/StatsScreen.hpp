#pragma once

#include "PlayerStats.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class ListView;
class Scene;
class Sprite;
class Widget;
} // namespace engine

/// The player's statistics (PlayerStats) in a list that scrolls under a header band: puzzles
/// played and finished, words found, hints bought, the daily streak and the best one; a bar
/// chart of the finish times per grid size, each bar the mean time with the best marked in it,
/// the numbers beside it (or under it on a narrow phone); and per category its grids finished of
/// eight. The back key returns to the title screen. The screen lays itself out again when the
/// view changes (a turn, a resized window), keeping where the list was scrolled to.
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

    /// Reads the statistics, makes the rows and lays them out.
    bool init() override;
    /// The back key: back sound, then the title screen through a fade. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Places and sizes every part for the visible area now.
    void layOut();

    [[nodiscard]] const PlayerStats::Summary& summary() const;
    /// The scrolling list of rows.
    [[nodiscard]] engine::ListView* getListView() const;

protected:
    void onViewChanged() override;

private:
    enum class RowKind { Figures, Section, Grid, Category };
    struct Row {
        RowKind kind = RowKind::Section;
        engine::Widget* widget = nullptr;
        // The grid size's index into the summary's grids, or the category's number.
        int index = 0;
    };

    void buildRows();
    void addRow(RowKind kind, std::unique_ptr<engine::Widget> widget, int index);
    void layOutRow(const Row& row, float width) const;
    void layOutFigures(engine::Widget& row, float width) const;
    static void layOutSection(engine::Widget& row, float width);
    void layOutGrid(engine::Widget& row, const PlayerStats::GridTimes& times, float width) const;
    void layOutCategory(engine::Widget& row, int levelNumber, float width) const;

    PlayerStats::Summary m_summary;
    // The longest mean time, which fills a bar's track.
    int m_longestMean = 0;
    engine::Sprite* m_band = nullptr;
    engine::Label* m_title = nullptr;
    engine::ListView* m_list = nullptr;
    std::vector<Row> m_rows;
};
