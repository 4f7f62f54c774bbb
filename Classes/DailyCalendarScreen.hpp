#pragma once

#include "CalendarDate.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Event;
class Scene;
} // namespace engine

/// The calendar of the puzzle of the day: today's puzzle on a button, the streak, and the last 30
/// days (none before the first daily) as tiles in weekday columns: green for a finished day,
/// with a tick when it was finished on its own date, orange for one begun, blue for one not yet
/// played; today's tile is framed. A missed day can be caught up. Tapping a day plays it, or for
/// a finished one shows its result again to share it. The back key returns to the title screen.
class DailyCalendarScreen : public engine::LayerColor {
public:
    static constexpr const char* kPlayTodayName = "daily_play_today";
    /// Tiles by state; the picture tells the state.
    static constexpr const char* kFinishedTile = "word_tile_4.png";
    static constexpr const char* kStartedTile = "word_tile_1.png";
    static constexpr const char* kUnplayedTile = "word_tile_3.png";
    /// Days back the calendar shows, today included.
    static constexpr int kDays = 30;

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

    /// Reads today's date and the days' records and lays the screen out.
    bool init() override;
    /// The back key: back sound, then the title screen through a fade. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Builds every part for the visible area of `size` at `origin`, replacing what was there.
    void layOut(engine::Vec2 origin, engine::Size size);

    /// The date the screen was made on.
    [[nodiscard]] CalendarDate today() const;
    /// The days shown, oldest first.
    [[nodiscard]] const std::vector<CalendarDate>& days() const;

private:
    void addHeader(engine::Vec2 origin, engine::Size size);
    /// The play-today button under the header; returns the y of its lower edge.
    float addPlayToday(engine::Vec2 origin, engine::Size size, float top);
    /// The weekday columns and the tiles from `top` down to `bottom`; returns the grid's lower
    /// edge.
    float addDays(engine::Vec2 origin, engine::Size size, float top, float bottom);
    void addTile(CalendarDate date, engine::Vec2 centre, float side);
    void addLegend(engine::Vec2 origin, engine::Size size, float y);
    void onDayTouched(CalendarDate date, engine::Widget::TouchEventType type);

    CalendarDate m_today;
    std::vector<CalendarDate> m_days;
};
