#include "DailyResultScreen.hpp"

#include "DailyCalendarScreen.hpp"
#include "DailyPuzzle.hpp"
#include "DurationText.hpp"
#include "HeaderBand.hpp"
#include "HomeSceneNew.hpp"
#include "ListScreenBuilder.hpp"
#include "PlayerStats.hpp"
#include "ResultWordList.hpp"
#include "ScreenAccess.hpp"
#include "SettingsKeys.hpp"
#include "ShareText.hpp"
#include "SoundManager.hpp"
#include "Stage.hpp"
#include "Theme.hpp"
#include "Today.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kShareImage = "level_green_2.png";
constexpr const char* kCalendarImage = "level_blue_1.png";
constexpr float kPillAspect = 172.0f / 864.0f;
constexpr float kBannerSpace = 28.0f;
constexpr float kLineFontSize = 9.0f;
constexpr float kFiguresFontSize = 12.0f;
constexpr float kButtonFontSize = 9.0f;
constexpr float kLargestMark = 10.0f;
// The share of the body the seven rows take when the words' meanings are listed under them.
constexpr float kRowsShareWithWords = 0.7f;
constexpr const char* kWatchStep = "daily_share_watch";
constexpr float kWatchSeconds = 0.1f;
constexpr const char* kTick = "\xE2\x9C\x93";

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

engine::PlatformServices* platform() {
    return Stage::platform();
}

// The part of the visible area between the header band and the banner strip.
engine::Rect bodyOf(const Stage::Area& area) {
    const float top = HeaderBand::bottom(area);
    const float bottom = area.origin.y + kBannerSpace;
    return {{area.origin.x, bottom}, {area.size.width, top - bottom}};
}

} // namespace

std::unique_ptr<engine::Scene> DailyResultScreen::createScene(bool justFinished) {
    auto scene = engine::Scene::create();
    scene->addChild(create(justFinished));
    return scene;
}

std::unique_ptr<DailyResultScreen> DailyResultScreen::create(bool justFinished) {
    auto layer = std::make_unique<DailyResultScreen>(justFinished);
    return layer->init() ? std::move(layer) : nullptr;
}

DailyResultScreen::DailyResultScreen(bool justFinished) : m_justFinished(justFinished) {}

DailyResultScreen::~DailyResultScreen() {
    // A press still down on the share button when the screen goes shares nothing.
    if (m_sharePrepared) {
        if (engine::PlatformServices* services = platform()) {
            services->cancelShare();
        }
    }
}

bool DailyResultScreen::init() {
    if (!initWithColor(ListScreenBuilder::backgroundColour())) {
        return false;
    }
    const engine::SettingsStore* store = Stage::settings();
    if (store == nullptr) {
        engine::Log::write("DAILY", "no settings store; the screen cannot be built");
        return false;
    }
    setKeyboardEnabled(true);
    const CalendarDate today = Today::getInstance()->date();
    const std::optional<CalendarDate> date =
        CalendarDate::parse(store->getStringForKey(std::string(SettingsKeys::kDailyDate), ""));
    m_record = DailyRecord::read(*store, date.value_or(today));
    const PlayerStats::Summary stats = PlayerStats::read(*store, today);
    m_streak = stats.currentStreak;
    m_bestStreak = stats.bestStreak;
    build();
    layOut();
    if (m_wordList != nullptr) {
        // Placed after the rows, and again after them at each turn.
        m_wordList->setPlacement([this] { return wordListPlace(); });
    }
    if (m_justFinished) {
        SoundManager::getInstance()->playWinEffect();
    }
    return true;
}

void DailyResultScreen::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    showCalendar();
}

void DailyResultScreen::onViewChanged() {
    layOut();
}

void DailyResultScreen::build() {
    m_band = addChild(HeaderBand::makeBand());
    m_title = addChild(HeaderBand::makeText("Daily #" + std::to_string(DailyPuzzle::dayNumber(m_record.date)) +
                                                (m_record.complete ? " complete" : ""),
                                            HeaderBand::kTitleFontSize, true));
    m_date = addChild(HeaderBand::makeText(m_record.date.longText(), HeaderBand::kSubtitleFontSize, true));
    ScreenAccess::screen(*this, m_title->getString() + ", " + m_date->getString());

    const DailyPuzzle::Choice choice = DailyPuzzle::forDate(m_record.date);
    m_grid = addChild(HeaderBand::makeText(std::to_string(choice.cellsPerSide) + " x " +
                                               std::to_string(choice.cellsPerSide) + "  \xC2\xB7  " +
                                               HomeSceneNew::itemTitle(choice.category),
                                           kLineFontSize));
    m_figures = addChild(HeaderBand::makeText("Time " + DurationText::of(m_record.seconds) + "    Hints " +
                                                  std::to_string(m_record.hints),
                                              kFiguresFontSize));
    ScreenAccess::text(*m_grid, std::to_string(choice.cellsPerSide) + " by " + std::to_string(choice.cellsPerSide) +
                                    ", " + HomeSceneNew::itemTitle(choice.category));
    ScreenAccess::text(*m_figures,
                       "Time " + DurationText::of(m_record.seconds) + ", hints " + std::to_string(m_record.hints));
    for (const WordObject& word : m_record.foundWords) {
        m_marks.push_back(
            addChild(engine::Sprite::create(m_record.wasHinted(word.word) ? kHintedMarkImage : kPlainMarkImage)));
    }
    const std::string kept = m_record.onTheDay ? std::string("  \xC2\xB7  on its day ") + kTick : "";
    m_streakLine = addChild(HeaderBand::makeText("Streak: " + counted(m_streak, "day", "days") + "  \xC2\xB7  best " +
                                                     std::to_string(m_bestStreak) + kept,
                                                 kLineFontSize));
    ScreenAccess::text(*m_streakLine, "Streak: " + counted(m_streak, "day", "days") + ", best " +
                                          std::to_string(m_bestStreak) + (m_record.onTheDay ? ", on its day" : ""));

    m_shareButton = addPill(kShareImage, "Share", kShareButtonName);
    ScreenAccess::button(*m_shareButton, "Share");
    m_shareButton->addTouchEventListener(
        [this](engine::Node* /*sender*/, engine::Widget::TouchEventType type) { onShareTouched(type); });
    auto state = HeaderBand::makeText("", kLineFontSize);
    state->setName(kShareStateName);
    m_shareState = addChild(std::move(state));
    m_calendarButton = addPill(kCalendarImage, "Calendar", kCalendarButtonName);
    ScreenAccess::button(*m_calendarButton, "Calendar");
    m_calendarButton->addClickEventListener([](engine::Node* /*sender*/) {
        SoundManager::getInstance()->playClickEffect();
        showCalendar();
    });
    addWordList(choice.category);
}

void DailyResultScreen::addWordList(const std::string& category) {
    std::vector<ResultWordList::Entry> entries = ResultWordList::entriesFor(category, m_record.foundWords);
    if (entries.empty()) {
        return;
    }
    // The screen waits for the player, so the list needs no holding to be read.
    if (auto list = ResultWordList::create(std::move(entries), kWordListHeading)) {
        m_wordList = addChild(std::move(list));
        m_wordList->followGlossary(category);
    }
}

std::optional<engine::Rect> DailyResultScreen::wordListPlace() const {
    const Stage::Area area = Stage::visibleArea();
    const engine::Rect body = bodyOf(area);
    std::vector<engine::Rect> taken;
    for (const engine::Node* part : std::initializer_list<const engine::Node*>{
             m_grid, m_figures, m_streakLine, m_shareButton, m_shareState, m_calendarButton}) {
        taken.push_back(part->getBoundingBox());
    }
    for (const engine::Sprite* mark : m_marks) {
        taken.push_back(mark->getBoundingBox());
    }
    return ResultWordList::placeFor(body, taken);
}

void DailyResultScreen::layOut() {
    const Stage::Area area = Stage::visibleArea();
    HeaderBand::placeBand(*m_band, area);
    HeaderBand::placeTitles(*m_title, m_date, area);
    const engine::Rect body = bodyOf(area);
    const float top = body.getMaxY();
    const float bottom = body.getMinY();
    const float midX = area.centre().x;
    const float widest = area.size.width - 12.0f;
    // Seven rows share the body (the grid, the figures, the marks, the streak, the share button
    // and its line, the calendar button), or its upper part when the words' meanings follow.
    const float rowsShare = m_wordList != nullptr ? kRowsShareWithWords : 1.0f;
    const float row = (top - bottom) * rowsShare / 7.0f;
    const auto rowY = [top, row](int index) { return top - (static_cast<float>(index) + 0.5f) * row; };
    const std::array<std::pair<engine::Label*, int>, 4> lines = {
        {{m_grid, 0}, {m_figures, 1}, {m_streakLine, 3}, {m_shareState, 5}}};
    for (const auto& [label, index] : lines) {
        HeaderBand::fitWidth(*label, widest);
        label->setPosition(midX, rowY(index));
    }
    layOutMarks(rowY(2), area.size.width - 16.0f);
    // No taller than a row: on a phone on its side the rows are too low for a full-sized pill.
    const float pillWidth = std::min({area.size.width * 0.6f, 140.0f, row / kPillAspect});
    const engine::Size pill{pillWidth, pillWidth * kPillAspect};
    for (const auto& [button, index] : {std::pair<engine::Button*, int>{m_shareButton, 4}, {m_calendarButton, 6}}) {
        const engine::Size content = button->getContentSize();
        if (content.width > 0.0f && content.height > 0.0f) {
            button->setScale(pill.width / content.width, pill.height / content.height);
        }
        if (auto* title = button->getChildByName<engine::Label>("title")) {
            title->setPosition(content.width / 2.0f, content.height / 2.0f);
            title->setScale(1.0f / button->getScaleX(), 1.0f / button->getScaleY());
        }
        button->setPosition(midX, rowY(index));
    }
}

const DailyRecord& DailyResultScreen::record() const {
    return m_record;
}

std::string DailyResultScreen::shareText() const {
    return ShareText::of(m_record, m_streak);
}

ResultWordList* DailyResultScreen::getWordList() const {
    return m_wordList;
}

std::string DailyResultScreen::shareStateText() const {
    return m_shareState != nullptr ? m_shareState->getString() : std::string();
}

void DailyResultScreen::layOutMarks(float centreY, float width) {
    if (m_marks.empty()) {
        return;
    }
    const auto count = static_cast<float>(m_marks.size());
    const float side = std::min(kLargestMark, width / count);
    float x = Stage::visibleArea().centre().x - side * count / 2.0f + side / 2.0f;
    for (engine::Sprite* mark : m_marks) {
        const engine::Size content = mark->getContentSize();
        if (content.width > 0.0f && content.height > 0.0f) {
            mark->setScale((side - 1.0f) / content.width, (side - 1.0f) / content.height);
        }
        mark->setPosition(x, centreY);
        x += side;
    }
}

engine::Button* DailyResultScreen::addPill(const char* image, const std::string& title, const char* name) {
    auto button = engine::Button::create(image);
    // Darkened where the white title must stand out (high contrast, dark).
    button->setColor(Theme::current().barTint());
    auto label = HeaderBand::makeText(title, kButtonFontSize, true);
    label->setName("title");
    button->addChild(std::move(label));
    button->setName(name);
    return addChild(std::move(button));
}

void DailyResultScreen::onShareTouched(engine::Widget::TouchEventType type) {
    engine::PlatformServices* services = platform();
    if (services == nullptr) {
        return;
    }
    switch (type) {
    case engine::Widget::TouchEventType::BEGAN:
        // Prepared while the finger is down: a browser shares only in the handler of its lift.
        SoundManager::getInstance()->playClickEffect();
        services->prepareShare(shareText());
        m_sharePrepared = true;
        break;
    case engine::Widget::TouchEventType::MOVED:
        if (m_sharePrepared && !m_shareButton->isHighlighted()) {
            services->cancelShare();
            m_sharePrepared = false;
        } else if (!m_sharePrepared && m_shareButton->isHighlighted()) {
            services->prepareShare(shareText());
            m_sharePrepared = true;
        }
        break;
    case engine::Widget::TouchEventType::ENDED:
        m_sharePrepared = false;
        showShareState(services->confirmShare());
        break;
    case engine::Widget::TouchEventType::CANCELED:
        m_sharePrepared = false;
        services->cancelShare();
        break;
    }
}

void DailyResultScreen::showShareState(engine::PlatformServices::ShareState state) {
    using State = engine::PlatformServices::ShareState;
    std::string words;
    switch (state) {
    case State::Copied:
        words = "Copied";
        break;
    case State::Shared:
        words = "Shared";
        break;
    case State::Failed:
        words = "Could not share";
        break;
    case State::Sharing:
    case State::Prepared:
    case State::Idle:
        break;
    }
    if (m_shareState != nullptr && m_shareState->getString() != words) {
        m_shareState->setString(words);
        ScreenAccess::text(*m_shareState, words);
        if (!words.empty()) {
            Stage::announce(words);
        }
    }
    const bool underWay = state == State::Sharing;
    if (underWay && !isScheduled(kWatchStep)) {
        schedule([this](float dt) { watchShare(dt); }, kWatchSeconds, kWatchStep);
    } else if (!underWay && isScheduled(kWatchStep)) {
        unschedule(kWatchStep);
    }
}

void DailyResultScreen::watchShare(float /*dt*/) {
    if (const engine::PlatformServices* services = platform()) {
        showShareState(services->shareState());
    }
}

void DailyResultScreen::showCalendar() {
    Stage::fadeTo(kFadeSeconds, DailyCalendarScreen::createScene());
}
