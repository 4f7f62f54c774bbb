#include "DailyCalendarScreen.hpp"

#include "DailyPuzzle.hpp"
#include "DailyRecord.hpp"
#include "DailyResultScreen.hpp"
#include "GameSceneNew.hpp"
#include "HeaderBand.hpp"
#include "ListScreenBuilder.hpp"
#include "PlayerStats.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "SplashScene.hpp"
#include "Stage.hpp"
#include "Theme.hpp"
#include "Today.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kPlayImage = "level_green_2.png";
// The pill pictures' height over their width.
constexpr float kPillAspect = 172.0f / 864.0f;
constexpr float kBannerSpace = 28.0f;
constexpr float kGap = 4.0f;
constexpr float kButtonFontSize = 9.0f;
constexpr float kSmallFontSize = 6.0f;
constexpr float kLargestTile = 30.0f;
constexpr float kLegendSpacing = 8.0f;
constexpr engine::Color4F kTodayFrame{0.15f, 0.15f, 0.25f, 1.0f};
constexpr std::array<const char*, 7> kWeekdayLetters = {"M", "T", "W", "T", "F", "S", "S"};
// The tick drawn on a day kept on its own date.
constexpr const char* kTick = "\xE2\x9C\x93";

// Stretches a sprite's picture to exactly `size`.
void stretch(engine::Node& node, engine::Size size) {
    const engine::Size content = node.getContentSize();
    if (content.width > 0.0f && content.height > 0.0f) {
        node.setScale(size.width / content.width, size.height / content.height);
    }
}

const char* tileImage(const DailyRecord& record, bool started) {
    if (record.complete) {
        return DailyCalendarScreen::kFinishedTile;
    }
    return started ? DailyCalendarScreen::kStartedTile : DailyCalendarScreen::kUnplayedTile;
}

bool isStarted(const engine::SettingsStore& store, CalendarDate date) {
    return !store.getStringForKey(SettingsKeys::dailySavedGrid(date.text()), "").empty();
}

std::string daysText(int days) {
    return std::to_string(days) + (days == 1 ? " day" : " days");
}

// A day's tile as a screen reader says it: its date, and how far it was played.
std::string dayName(CalendarDate date, const DailyRecord& record, bool started, bool today) {
    std::string name = date.longText() + (today ? ", today" : "");
    if (record.complete) {
        return name + (record.onTheDay ? ", finished on its day" : ", finished");
    }
    return name + (started ? ", begun" : ", not played");
}

} // namespace

std::unique_ptr<engine::Scene> DailyCalendarScreen::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<DailyCalendarScreen> DailyCalendarScreen::create() {
    auto layer = std::make_unique<DailyCalendarScreen>();
    return layer->init() ? std::move(layer) : nullptr;
}

std::string DailyCalendarScreen::tileName(CalendarDate date) {
    return "day-" + date.text();
}

void DailyCalendarScreen::openDay(CalendarDate date) {
    engine::SettingsStore* store = Stage::settings();
    if (store == nullptr) {
        return;
    }
    store->setStringForKey(std::string(SettingsKeys::kDailyDate), date.text());
    Stage::fadeTo(kFadeSeconds, DailyRecord::isComplete(*store, date) ? DailyResultScreen::createScene()
                                                                      : GameSceneNew::createDailyScene());
}

DailyCalendarScreen::DailyCalendarScreen() = default;

DailyCalendarScreen::~DailyCalendarScreen() = default;

bool DailyCalendarScreen::init() {
    if (!initWithColor(ListScreenBuilder::backgroundColour())) {
        return false;
    }
    if (Stage::settings() == nullptr) {
        engine::Log::write("CALENDAR", "no settings store; the screen cannot be built");
        return false;
    }
    setKeyboardEnabled(true);
    m_today = Today::getInstance()->date();
    m_days = DailyPuzzle::calendarDays(m_today);
    buildHeader();
    ScreenAccess::screen(*this, "Daily puzzles. " + m_streakSaid);
    if (m_days.empty()) {
        const std::string words = "The first puzzle of the day comes on\n" + DailyPuzzle::kFirstDaily.longText() + ".";
        auto waiting = HeaderBand::makeText(words, kButtonFontSize);
        ScreenAccess::text(*waiting, words);
        m_waiting = addChild(std::move(waiting));
    } else {
        buildPlayToday();
        buildDays();
        buildLegend();
    }
    layOut();
    return true;
}

void DailyCalendarScreen::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    Stage::fadeTo(kFadeSeconds, SplashScene::createScene());
}

void DailyCalendarScreen::onViewChanged() {
    layOut();
}

void DailyCalendarScreen::layOut() {
    const Stage::Area area = Stage::visibleArea();
    HeaderBand::placeBand(*m_band, area);
    HeaderBand::placeTitles(*m_title, m_streak, area);
    const float top = HeaderBand::bottom(area) - kGap;
    const float bottom = area.origin.y + kBannerSpace + kGap;
    if (m_waiting != nullptr) {
        m_waiting->setWidth(area.size.width - 2.0f * kGap);
        m_waiting->setPosition(area.centre().x, (top + bottom) / 2.0f);
        return;
    }
    const float width = std::min(area.size.width * 0.7f, 160.0f);
    const engine::Size pill{width, width * kPillAspect};
    stretch(*m_playToday, pill);
    if (auto* title = m_playToday->getChildByName<engine::Label>("title")) {
        const engine::Size content = m_playToday->getContentSize();
        title->setPosition(content.width / 2.0f, content.height / 2.0f);
        title->setScale(1.0f / m_playToday->getScaleX(), 1.0f / m_playToday->getScaleY());
    }
    m_playToday->setPosition(area.centre().x, top - pill.height / 2.0f);
    // The legend's line at the bottom, the days between the button and it.
    const float legendY = bottom + kSmallFontSize;
    layOutDays(top - pill.height - kGap, legendY + kSmallFontSize + kGap);
    layOutLegend(legendY);
}

CalendarDate DailyCalendarScreen::today() const {
    return m_today;
}

const std::vector<CalendarDate>& DailyCalendarScreen::days() const {
    return m_days;
}

void DailyCalendarScreen::buildHeader() {
    m_band = addChild(HeaderBand::makeBand());
    m_title = addChild(HeaderBand::makeText("Daily", HeaderBand::kTitleFontSize, true));
    const engine::SettingsStore& store = *Stage::settings();
    const int best = PlayerStats::read(store, m_today).bestStreak;
    const std::string streak = "Streak: " + daysText(PlayerStats::currentStreak(store, m_today));
    m_streak = addChild(
        HeaderBand::makeText(streak + "  \xC2\xB7  best " + std::to_string(best), HeaderBand::kSubtitleFontSize, true));
    // Said without the dot between.
    m_streakSaid = streak + ", best " + std::to_string(best);
    ScreenAccess::text(*m_streak, m_streakSaid);
}

void DailyCalendarScreen::buildPlayToday() {
    auto button = engine::Button::create(kPlayImage);
    // Darkened where the white title must stand out (high contrast, dark).
    button->setColor(Theme::current().barTint());
    const bool done = DailyRecord::isComplete(*Stage::settings(), m_today);
    ScreenAccess::button(*button, done ? "Today's puzzle, finished" : "Play today");
    auto title = HeaderBand::makeText(done ? std::string("Today's puzzle ") + kTick : std::string("Play today"),
                                      kButtonFontSize, true);
    title->setName("title");
    button->addChild(std::move(title));
    button->setName(kPlayTodayName);
    const CalendarDate today = m_today;
    button->addClickEventListener([today](engine::Node* /*sender*/) {
        SoundManager::getInstance()->playClickEffect();
        openDay(today);
    });
    m_playToday = addChild(std::move(button));
}

void DailyCalendarScreen::buildDays() {
    for (const char* letter : kWeekdayLetters) {
        m_weekdays.push_back(addChild(HeaderBand::makeText(letter, kSmallFontSize)));
    }
    const engine::SettingsStore& store = *Stage::settings();
    for (const CalendarDate& date : m_days) {
        const DailyRecord record = DailyRecord::read(store, date);
        Tile tile;
        tile.date = date;
        auto widget = std::make_unique<engine::Widget>();
        widget->setName(tileName(date));
        widget->setTouchEnabled(true);
        widget->addTouchEventListener(
            [this, date](engine::Node* /*sender*/, engine::Widget::TouchEventType type) { onDayTouched(date, type); });
        tile.widget = addChild(std::move(widget));
        const bool started = isStarted(store, date);
        // Named for its date; its touch area is its tile, as the tiles fill the calendar.
        engine::AccessInfo info;
        info.role = engine::AccessRole::Button;
        info.name = dayName(date, record, started, date == m_today);
        tile.widget->setAccessInfo(std::move(info));
        tile.picture = tile.widget->addChild(engine::Sprite::create(tileImage(record, started)));
        tile.picture->setColor(Theme::current().barTint());
        tile.number = tile.widget->addChild(HeaderBand::makeText(std::to_string(date.day), kSmallFontSize, true));
        if (date.day == 1 || date == m_days.front()) {
            tile.month = tile.widget->addChild(
                HeaderBand::makeText(CalendarDate::monthAbbreviation(date.month), kSmallFontSize, true));
        }
        if (record.complete && record.onTheDay) {
            tile.tick = tile.widget->addChild(HeaderBand::makeText(kTick, kSmallFontSize, true));
        }
        if (date == m_today) {
            tile.frame = tile.widget->addChild(engine::DrawNode::create(1.5f));
        }
        m_tiles.push_back(tile);
    }
}

void DailyCalendarScreen::buildLegend() {
    struct Entry {
        const char* image;
        std::string words;
    };
    const std::array<Entry, 3> entries = {
        {{kFinishedTile, "finished"}, {kStartedTile, "begun"}, {nullptr, std::string(kTick) + " on its day"}}};
    for (const Entry& entry : entries) {
        LegendEntry placed;
        if (entry.image != nullptr) {
            placed.swatch = addChild(engine::Sprite::create(entry.image));
            placed.swatch->setColor(Theme::current().barTint());
        }
        placed.words = addChild(HeaderBand::makeText(entry.words, kSmallFontSize));
        m_legend.push_back(placed);
    }
}

void DailyCalendarScreen::layOutDays(float top, float bottom) {
    const Stage::Area area = Stage::visibleArea();
    const int firstColumn = static_cast<int>(m_days.front().weekday());
    const int rows = (firstColumn + static_cast<int>(m_days.size()) + 6) / 7;
    const float letters = kSmallFontSize + 2.0f;
    const float side = std::min(
        {(area.size.width - 2.0f * kGap) / 7.0f, (top - bottom - letters) / static_cast<float>(rows), kLargestTile});
    const float left = area.centre().x - 3.5f * side;
    for (std::size_t column = 0; column < m_weekdays.size(); ++column) {
        m_weekdays[column]->setPosition(left + (static_cast<float>(column) + 0.5f) * side, top - letters / 2.0f);
    }
    const float gridTop = top - letters;
    for (std::size_t i = 0; i < m_tiles.size(); ++i) {
        const int place = firstColumn + static_cast<int>(i);
        const int column = place % 7;
        const int week = place / 7;
        layOutTile(
            m_tiles[i],
            {left + (static_cast<float>(column) + 0.5f) * side, gridTop - (static_cast<float>(week) + 0.5f) * side},
            side);
    }
}

void DailyCalendarScreen::layOutTile(Tile& tile, engine::Vec2 centre, float side) const {
    tile.widget->setContentSize({side, side});
    tile.widget->setPosition(centre);
    stretch(*tile.picture, {side - 2.0f, side - 2.0f});
    tile.picture->setPosition(side / 2.0f, side / 2.0f);
    tile.number->setSystemFontSize(std::max(5.0f, side * 0.36f));
    tile.number->setPosition(side / 2.0f, tile.month != nullptr ? side * 0.42f : side / 2.0f);
    if (tile.month != nullptr) {
        tile.month->setSystemFontSize(std::max(4.0f, side * 0.22f));
        tile.month->setPosition(side / 2.0f, side * 0.75f);
    }
    if (tile.tick != nullptr) {
        tile.tick->setSystemFontSize(std::max(4.0f, side * 0.28f));
        tile.tick->setPosition(side * 0.78f, side * 0.24f);
    }
    if (tile.frame != nullptr) {
        const float edge = 0.5f;
        tile.frame->clear();
        tile.frame->drawPoly({{edge, edge}, {side - edge, edge}, {side - edge, side - edge}, {edge, side - edge}}, true,
                             kTodayFrame);
    }
}

void DailyCalendarScreen::layOutLegend(float y) {
    const float mark = kSmallFontSize + 1.0f;
    float width = kLegendSpacing * static_cast<float>(m_legend.size() - 1);
    for (const LegendEntry& entry : m_legend) {
        width += entry.words->getContentSize().width + (entry.swatch != nullptr ? mark + 2.0f : 0.0f);
    }
    const Stage::Area area = Stage::visibleArea();
    float x = area.centre().x - width / 2.0f;
    for (const LegendEntry& entry : m_legend) {
        if (entry.swatch != nullptr) {
            stretch(*entry.swatch, {mark, mark});
            entry.swatch->setPosition(x + mark / 2.0f, y);
            x += mark + 2.0f;
        }
        const float wordsWidth = entry.words->getContentSize().width;
        entry.words->setPosition(x + wordsWidth / 2.0f, y);
        x += wordsWidth + kLegendSpacing;
    }
}

void DailyCalendarScreen::onDayTouched(CalendarDate date, engine::Widget::TouchEventType type) {
    if (type == engine::Widget::TouchEventType::BEGAN) {
        SoundManager::getInstance()->playClickEffect();
    } else if (type == engine::Widget::TouchEventType::ENDED) {
        openDay(date);
    }
}
