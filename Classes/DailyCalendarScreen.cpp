#include "DailyCalendarScreen.hpp"

#include "DailyPuzzle.hpp"
#include "DailyRecord.hpp"
#include "DailyResultScreen.hpp"
#include "GameSceneNew.hpp"
#include "ListScreenBuilder.hpp"
#include "PlayerStats.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "SplashScene.hpp"
#include "Today.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kFont = ListScreenBuilder::kSystemFont;
constexpr const char* kPlayImage = "level_green_2.png";
// The pill pictures' height over their width.
constexpr float kPillAspect = 172.0f / 864.0f;
// Shares of the visible height: the header band above, the banner strip below.
constexpr float kHeaderShare = 0.3f;
constexpr float kBannerSpace = 28.0f;
constexpr float kGap = 4.0f;
constexpr float kTitleFontSize = 20.0f;
constexpr float kSubtitleFontSize = 8.0f;
constexpr float kButtonFontSize = 9.0f;
constexpr float kSmallFontSize = 6.0f;
constexpr float kLargestTile = 30.0f;
constexpr engine::Color4B kText{60, 60, 70, 255};
constexpr engine::Color4F kTodayFrame{0.15f, 0.15f, 0.25f, 1.0f};
constexpr std::array<const char*, 7> kWeekdayLetters = {"M", "T", "W", "T", "F", "S", "S"};
// The tick drawn on a day kept on its own date.
constexpr const char* kTick = "\xE2\x9C\x93";

engine::SettingsStore& settings() {
    return *engine::Director::getInstance()->getSettings();
}

std::unique_ptr<engine::Label> text(const std::string& words, float size, engine::Color4B colour = kText) {
    auto label = engine::Label::createWithSystemFont(words, kFont, size);
    label->setTextColor(colour);
    return label;
}

// A sprite of `image` stretched to exactly `size`.
std::unique_ptr<engine::Sprite> sized(const char* image, engine::Size size) {
    auto sprite = engine::Sprite::create(image);
    const engine::Size content = sprite->getContentSize();
    if (content.width > 0.0f && content.height > 0.0f) {
        sprite->setScale(size.width / content.width, size.height / content.height);
    }
    return sprite;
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
    engine::Director* director = engine::Director::getInstance();
    engine::SettingsStore* store = director->getSettings();
    if (store == nullptr) {
        return;
    }
    store->setStringForKey(std::string(SettingsKeys::kDailyDate), date.text());
    std::unique_ptr<engine::Scene> next =
        DailyRecord::isComplete(*store, date) ? DailyResultScreen::createScene() : GameSceneNew::createDailyScene();
    director->replaceScene(engine::TransitionFade::create(kFadeSeconds, std::move(next)));
}

DailyCalendarScreen::DailyCalendarScreen() = default;

DailyCalendarScreen::~DailyCalendarScreen() = default;

bool DailyCalendarScreen::init() {
    if (!initWithColor(ListScreenBuilder::kBackgroundColor)) {
        return false;
    }
    const engine::Director* director = engine::Director::getInstance();
    if (director->getSettings() == nullptr) {
        engine::Log::write("CALENDAR", "no settings store; the screen cannot be built");
        return false;
    }
    setKeyboardEnabled(true);
    m_today = Today::getInstance()->date();
    m_days = DailyPuzzle::calendarDays(m_today);
    layOut(director->getVisibleOrigin(), director->getVisibleSize());
    return true;
}

void DailyCalendarScreen::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, SplashScene::createScene()));
}

void DailyCalendarScreen::layOut(engine::Vec2 origin, engine::Size size) {
    removeAllChildren();
    addHeader(origin, size);
    const float top = origin.y + size.height * (1.0f - kHeaderShare) - kGap;
    const float bottom = origin.y + kBannerSpace + kGap;
    if (m_days.empty()) {
        auto waiting =
            text("The first puzzle of the day comes on\n" + DailyPuzzle::kFirstDaily.longText() + ".", kButtonFontSize);
        waiting->setWidth(size.width - 2.0f * kGap);
        waiting->setPosition(origin.x + size.width / 2.0f, (top + bottom) / 2.0f);
        addChild(std::move(waiting));
        return;
    }
    const float buttonBottom = addPlayToday(origin, size, top);
    // The legend's line at the bottom, the days between.
    const float legendY = bottom + kSmallFontSize;
    addDays(origin, size, buttonBottom - kGap, legendY + kSmallFontSize + kGap);
    addLegend(origin, size, legendY);
}

CalendarDate DailyCalendarScreen::today() const {
    return m_today;
}

const std::vector<CalendarDate>& DailyCalendarScreen::days() const {
    return m_days;
}

void DailyCalendarScreen::addHeader(engine::Vec2 origin, engine::Size size) {
    const ListScreenBuilder builder(origin, size, ListScreenBuilder::Precision::Single);
    addChild(builder.headerBand());
    const float centreY = origin.y + size.height * (1.0f - kHeaderShare / 2.0f);
    auto title = text("Daily", kTitleFontSize, {255, 255, 255, 255});
    const float titleHeight = title->getContentSize().height;
    title->setPosition(origin.x + size.width / 2.0f, centreY + kSubtitleFontSize / 2.0f + 1.0f);
    addChild(std::move(title));
    const engine::SettingsStore& store = settings();
    const int best = PlayerStats::read(store, m_today).bestStreak;
    auto streak = text("Streak: " + daysText(PlayerStats::currentStreak(store, m_today)) + "  \xC2\xB7  best " +
                           std::to_string(best),
                       kSubtitleFontSize, {255, 255, 255, 255});
    streak->setPosition(origin.x + size.width / 2.0f, centreY - titleHeight / 2.0f - 1.0f);
    addChild(std::move(streak));
}

float DailyCalendarScreen::addPlayToday(engine::Vec2 origin, engine::Size size, float top) {
    const float width = std::min(size.width * 0.7f, 160.0f);
    const engine::Size pill{width, width * kPillAspect};
    auto button = engine::Button::create(kPlayImage);
    const engine::Size content = button->getContentSize();
    if (content.width > 0.0f && content.height > 0.0f) {
        button->setScale(pill.width / content.width, pill.height / content.height);
    }
    const bool done = DailyRecord::isComplete(settings(), m_today);
    auto title = text(done ? std::string("Today's puzzle ") + kTick : std::string("Play today"), kButtonFontSize,
                      {255, 255, 255, 255});
    title->setPosition(content.width / 2.0f, content.height / 2.0f);
    title->setScale(1.0f / button->getScaleX(), 1.0f / button->getScaleY());
    button->addChild(std::move(title));
    button->setPosition(origin.x + size.width / 2.0f, top - pill.height / 2.0f);
    button->setName(kPlayTodayName);
    const CalendarDate today = m_today;
    button->addClickEventListener([today](engine::Node* /*sender*/) {
        SoundManager::getInstance()->playClickEffect();
        openDay(today);
    });
    addChild(std::move(button));
    return top - pill.height;
}

float DailyCalendarScreen::addDays(engine::Vec2 origin, engine::Size size, float top, float bottom) {
    const int firstColumn = static_cast<int>(m_days.front().weekday());
    const int rows = (firstColumn + static_cast<int>(m_days.size()) + 6) / 7;
    const float letters = kSmallFontSize + 2.0f;
    const float side = std::min(
        {(size.width - 2.0f * kGap) / 7.0f, (top - bottom - letters) / static_cast<float>(rows), kLargestTile});
    const float left = origin.x + size.width / 2.0f - 3.5f * side;
    for (std::size_t column = 0; column < kWeekdayLetters.size(); ++column) {
        auto letter = text(kWeekdayLetters[column], kSmallFontSize);
        letter->setPosition(left + (static_cast<float>(column) + 0.5f) * side, top - letters / 2.0f);
        addChild(std::move(letter));
    }
    const float gridTop = top - letters;
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const int place = firstColumn + static_cast<int>(i);
        const int column = place % 7;
        const int week = place / 7;
        const engine::Vec2 centre{left + (static_cast<float>(column) + 0.5f) * side,
                                  gridTop - (static_cast<float>(week) + 0.5f) * side};
        addTile(m_days[i], centre, side);
    }
    return gridTop - static_cast<float>(rows) * side;
}

void DailyCalendarScreen::addTile(CalendarDate date, engine::Vec2 centre, float side) {
    const engine::SettingsStore& store = settings();
    const DailyRecord record = DailyRecord::read(store, date);
    auto tile = std::make_unique<engine::Widget>();
    tile->setContentSize({side, side});
    tile->setPosition(centre);
    tile->setName(tileName(date));
    tile->setTouchEnabled(true);
    const float inner = side - 2.0f;
    auto picture = sized(tileImage(record, isStarted(store, date)), {inner, inner});
    picture->setPosition(side / 2.0f, side / 2.0f);
    tile->addChild(std::move(picture));
    const bool monthStarts = date.day == 1 || date == m_days.front();
    auto number = text(std::to_string(date.day), std::max(5.0f, side * 0.36f), {255, 255, 255, 255});
    number->setPosition(side / 2.0f, monthStarts ? side * 0.42f : side / 2.0f);
    tile->addChild(std::move(number));
    if (monthStarts) {
        auto month =
            text(CalendarDate::monthAbbreviation(date.month), std::max(4.0f, side * 0.22f), {255, 255, 255, 255});
        month->setPosition(side / 2.0f, side * 0.75f);
        tile->addChild(std::move(month));
    }
    if (record.complete && record.onTheDay) {
        auto tick = text(kTick, std::max(4.0f, side * 0.28f), {255, 255, 255, 255});
        tick->setPosition(side * 0.78f, side * 0.24f);
        tile->addChild(std::move(tick));
    }
    if (date == m_today) {
        auto frame = engine::DrawNode::create(1.5f);
        const float edge = 0.5f;
        frame->drawPoly({{edge, edge}, {side - edge, edge}, {side - edge, side - edge}, {edge, side - edge}}, true,
                        kTodayFrame);
        tile->addChild(std::move(frame));
    }
    tile->addTouchEventListener(
        [this, date](engine::Node* /*sender*/, engine::Widget::TouchEventType type) { onDayTouched(date, type); });
    addChild(std::move(tile));
}

void DailyCalendarScreen::addLegend(engine::Vec2 origin, engine::Size size, float y) {
    struct Entry {
        const char* image;
        std::string words;
    };
    const std::array<Entry, 3> entries = {
        {{kFinishedTile, "finished"}, {kStartedTile, "begun"}, {nullptr, std::string(kTick) + " on its day"}}};
    const float mark = kSmallFontSize + 1.0f;
    std::vector<std::unique_ptr<engine::Label>> labels;
    float width = 0.0f;
    for (const Entry& entry : entries) {
        labels.push_back(text(entry.words, kSmallFontSize));
        width += labels.back()->getContentSize().width + (entry.image != nullptr ? mark + 2.0f : 0.0f);
    }
    const float spacing = 8.0f;
    width += spacing * static_cast<float>(entries.size() - 1);
    float x = origin.x + (size.width - width) / 2.0f;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].image != nullptr) {
            auto swatch = sized(entries[i].image, {mark, mark});
            swatch->setPosition(x + mark / 2.0f, y);
            addChild(std::move(swatch));
            x += mark + 2.0f;
        }
        const float labelWidth = labels[i]->getContentSize().width;
        labels[i]->setPosition(x + labelWidth / 2.0f, y);
        addChild(std::move(labels[i]));
        x += labelWidth + spacing;
    }
}

void DailyCalendarScreen::onDayTouched(CalendarDate date, engine::Widget::TouchEventType type) {
    if (type == engine::Widget::TouchEventType::BEGAN) {
        SoundManager::getInstance()->playClickEffect();
    } else if (type == engine::Widget::TouchEventType::ENDED) {
        openDay(date);
    }
}
