#pragma once

#include "CalendarDate.hpp"
#include "DailyRecord.hpp"
#include "engine/core/Rect.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/ui/LayerColor.hpp"
#include "engine/ui/Widget.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Event;
class Label;
class Scene;
class Sprite;
} // namespace engine

class ResultWordList;

/// The result of a finished puzzle of the day (the one "daily-date" names): its number and
/// date, its grid and category, the time it took and the hints bought, a mark per word in the
/// order found (yellow where a hint showed a letter of it first), the streak, and under them,
/// where the screen has room, the words found with their meanings (ResultWordList). Its share
/// button hands the share text (ShareText) to the platform: a share sheet where there is one,
/// else the clipboard, which the screen then says ("Copied"). Unlike the result of a category's
/// grid it waits for the player: the calendar button and the back key go to the calendar. The
/// screen lays itself out again when the view changes (a turn, a resized window).
class DailyResultScreen : public engine::LayerColor {
public:
    static constexpr const char* kShareButtonName = "daily_share";
    static constexpr const char* kCalendarButtonName = "daily_calendar";
    static constexpr const char* kShareStateName = "daily_share_state";
    /// The marks' pictures: a word found without a hint, and one found after a hint.
    static constexpr const char* kPlainMarkImage = "word_tile_4.png";
    static constexpr const char* kHintedMarkImage = "word_tile_1.png";
    /// The heading of the list of the words found and their meanings.
    static constexpr const char* kWordListHeading = "The words and their meanings";

    /// A new scene holding a new result screen; `justFinished` plays the win sound.
    [[nodiscard]] static std::unique_ptr<engine::Scene> createScene(bool justFinished = false);
    /// A new screen with its set-up run, or nullptr when the colour layer (or the director's
    /// settings store) is missing.
    [[nodiscard]] static std::unique_ptr<DailyResultScreen> create(bool justFinished = false);

    explicit DailyResultScreen(bool justFinished = false);
    ~DailyResultScreen() override;

    /// Reads the daily's record, makes the parts and lays them out.
    bool init() override;
    /// The back key: back sound, then the calendar through a fade. Other keys do nothing.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event) override;
    /// Places and sizes every part for the visible area now.
    void layOut();

    /// The record shown.
    [[nodiscard]] const DailyRecord& record() const;
    /// The text the share button shares.
    [[nodiscard]] std::string shareText() const;
    /// What the line under the share button says of the last share ("" before one).
    [[nodiscard]] std::string shareStateText() const;
    /// The list of the words found with their meanings; nullptr when none was found.
    [[nodiscard]] ResultWordList* getWordList() const;

protected:
    void onViewChanged() override;

private:
    void build();
    void addWordList(const std::string& category);
    /// Where the word list goes now: the largest free part of the body beside every other part.
    [[nodiscard]] std::optional<engine::Rect> wordListPlace() const;
    engine::Button* addPill(const char* image, const std::string& title, const char* name);
    void layOutMarks(float centreY, float width);
    void onShareTouched(engine::Widget::TouchEventType type);
    /// Shows where the platform's share stands; asks again while it is under way.
    void showShareState(engine::PlatformServices::ShareState state);
    void watchShare(float dt);
    static void showCalendar();

    bool m_justFinished;
    DailyRecord m_record;
    int m_streak = 0;
    int m_bestStreak = 0;
    engine::Sprite* m_band = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_date = nullptr;
    engine::Label* m_grid = nullptr;
    engine::Label* m_figures = nullptr;
    std::vector<engine::Sprite*> m_marks;
    engine::Label* m_streakLine = nullptr;
    engine::Button* m_shareButton = nullptr;
    engine::Label* m_shareState = nullptr;
    engine::Button* m_calendarButton = nullptr;
    ResultWordList* m_wordList = nullptr;
    bool m_sharePrepared = false;
};
