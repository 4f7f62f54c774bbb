#pragma once

#include "CalendarDate.hpp"
#include "DailyRecord.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <string>

namespace engine {
class Button;
class Event;
class Label;
class Scene;
} // namespace engine

/// The result of a finished puzzle of the day (the one "daily-date" names): its number and
/// date, its grid and category, the time it took and the hints bought, a mark per word in the
/// order found (yellow where a hint showed a letter of it first), and the streak. Its share
/// button hands the share text (ShareText) to the platform: a share sheet where there is one,
/// else the clipboard, which the screen then says ("Copied"). Unlike the result of a category's
/// grid it waits for the player: the calendar button and the back key go to the calendar.
class DailyResultScreen : public engine::LayerColor {
public:
    static constexpr const char* kShareButtonName = "daily_share";
    static constexpr const char* kCalendarButtonName = "daily_calendar";
    static constexpr const char* kShareStateName = "daily_share_state";
    /// The marks' pictures: a word found without a hint, and one found after a hint.
    static constexpr const char* kPlainMarkImage = "word_tile_4.png";
    static constexpr const char* kHintedMarkImage = "word_tile_1.png";

    /// A new scene holding a new result screen; `justFinished` plays the win sound.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene(bool justFinished = false);
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<DailyResultScreen> create(bool justFinished = false);

    explicit DailyResultScreen(bool justFinished = false);
    ~DailyResultScreen() override;

    /// Reads the daily's record and lays the screen out.
    bool init() override;
    /// The back key: back sound, then the calendar through a fade. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Builds every part for the visible area of `size` at `origin`, replacing what was there.
    void layOut(engine::Vec2 origin, engine::Size size);

    /// The record shown.
    [[nodiscard]] const DailyRecord& record() const;
    /// The text the share button shares.
    [[nodiscard]] std::string shareText() const;
    /// What the line under the share button says of the last share ("" before one).
    [[nodiscard]] std::string shareStateText() const;

private:
    void addHeader(engine::Vec2 origin, engine::Size size);
    void addMarks(engine::Vec2 centre, float width);
    engine::Button* addPill(const char* image, const std::string& title, const char* name, engine::Vec2 centre,
                            engine::Size size);
    void onShareTouched(engine::Widget::TouchEventType type);
    /// Shows where the platform's share stands; asks again while it is under way.
    void showShareState(engine::PlatformServices::ShareState state);
    void watchShare(float dt);
    static void showCalendar();

    bool m_justFinished;
    DailyRecord m_record;
    int m_streak = 0;
    int m_bestStreak = 0;
    engine::Button* m_shareButton = nullptr;
    engine::Label* m_shareState = nullptr;
    bool m_sharePrepared = false;
};
