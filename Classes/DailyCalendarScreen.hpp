#pragma once

#include "CalendarDate.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class DrawNode;
class Event;
class Label;
class Scene;
class Sprite;
} // namespace engine

/// The calendar of the puzzle of the day: today's puzzle on a button, the streak, and the last 30
/// days (none before the first daily) as tiles in weekday columns: green for a finished day,
/// with a tick when it was finished on its own date, orange for one begun, blue for one not yet
/// played; today's tile is framed. A missed day can be caught up. Tapping a day plays it, or for
/// a finished one shows its result again to share it. The back key returns to the title screen.
/// The screen lays itself out again when the view changes (a turn, a resized window).
class DailyCalendarScreen : public engine::LayerColor {
public:
    static constexpr const char* kPlayTodayName = "daily_play_today";
    /// Tiles by state; the picture tells the state.
    static constexpr const char* kFinishedTile = "word_tile_4.png";
    static constexpr const char* kStartedTile = "word_tile_1.png";
    static constexpr const char* kUnplayedTile = "word_tile_3.png";

    /// A new scene holding a new calendar.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene();
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<DailyCalendarScreen> create();
    /// The name of the tile of `date`: "day-YYYY-MM-DD".
    [[nodiscard]] static std::string tileName(CalendarDate date);
    /// Opens the daily of `date` from any screen: its result screen when it is finished (to
    /// share it again), else its puzzle, through a fade. "daily-date" is set to it first.
    static void openDay(CalendarDate date);

    DailyCalendarScreen();
    ~DailyCalendarScreen() override;

    /// Reads today's date and the days' records, makes the parts and lays them out.
    bool init() override;
    /// The back key: back sound, then the title screen through a fade. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Places and sizes every part for the visible area now.
    void layOut();

    /// The date the screen was made on.
    [[nodiscard]] CalendarDate today() const;
    /// The days shown, oldest first.
    [[nodiscard]] const std::vector<CalendarDate>& days() const;

protected:
    void onViewChanged() override;

private:
    struct Tile {
        CalendarDate date;
        engine::Widget* widget = nullptr;
        engine::Sprite* picture = nullptr;
        engine::Label* number = nullptr;
        // Only on the first day shown and on each first of a month.
        engine::Label* month = nullptr;
        // Only on a day finished on its own date.
        engine::Label* tick = nullptr;
        // Only today's.
        engine::DrawNode* frame = nullptr;
    };
    struct LegendEntry {
        engine::Sprite* swatch = nullptr;
        engine::Label* words = nullptr;
    };

    void buildHeader();
    void buildPlayToday();
    void buildDays();
    void buildLegend();
    /// The weekday letters and the tiles from `top` down.
    void layOutDays(float top, float bottom);
    void layOutTile(Tile& tile, engine::Vec2 centre, float side) const;
    void layOutLegend(float y);
    void onDayTouched(CalendarDate date, engine::Widget::TouchEventType type);

    CalendarDate m_today;
    std::vector<CalendarDate> m_days;
    engine::Sprite* m_band = nullptr;
    engine::Label* m_title = nullptr;
    std::string m_streakSaid;
    engine::Label* m_streak = nullptr;
    engine::Button* m_playToday = nullptr;
    // Before the first daily, in place of the days.
    engine::Label* m_waiting = nullptr;
    std::vector<engine::Label*> m_weekdays;
    std::vector<Tile> m_tiles;
    std::vector<LegendEntry> m_legend;
};
