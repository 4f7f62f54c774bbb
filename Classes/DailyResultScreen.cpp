#include "DailyResultScreen.hpp"

#include "DailyCalendarScreen.hpp"
#include "DailyPuzzle.hpp"
#include "DurationText.hpp"
#include "HomeSceneNew.hpp"
#include "ListScreenBuilder.hpp"
#include "PlayerStats.hpp"
#include "SettingsKeys.hpp"
#include "ShareText.hpp"
#include "SoundManager.hpp"
#include "Today.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/Button.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kFont = ListScreenBuilder::kSystemFont;
constexpr const char* kShareImage = "level_green_2.png";
constexpr const char* kCalendarImage = "level_blue_1.png";
constexpr float kPillAspect = 172.0f / 864.0f;
constexpr float kHeaderShare = 0.3f;
constexpr float kBannerSpace = 28.0f;
constexpr float kTitleFontSize = 20.0f;
constexpr float kSubtitleFontSize = 8.0f;
constexpr float kLineFontSize = 9.0f;
constexpr float kFiguresFontSize = 12.0f;
constexpr float kButtonFontSize = 9.0f;
constexpr float kLargestMark = 10.0f;
constexpr engine::Color4B kText{60, 60, 70, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr const char* kWatchStep = "daily_share_watch";
constexpr float kWatchSeconds = 0.1f;
constexpr const char* kTick = "\xE2\x9C\x93";

std::unique_ptr<engine::Label> text(const std::string& words, float size, engine::Color4B colour = kText) {
    auto label = engine::Label::createWithSystemFont(words, kFont, size);
    label->setTextColor(colour);
    return label;
}

// Shrinks a line that would be wider than `widest`.
void fitWidth(engine::Label& label, float widest) {
    const float width = label.getContentSize().width;
    if (width > widest) {
        label.setScale(widest / width);
    }
}

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

engine::PlatformServices* platform() {
    return engine::Director::getInstance()->getPlatformServices();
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
    if (!initWithColor(ListScreenBuilder::kBackgroundColor)) {
        return false;
    }
    const engine::Director* director = engine::Director::getInstance();
    const engine::SettingsStore* store = director->getSettings();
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
    layOut(director->getVisibleOrigin(), director->getVisibleSize());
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

void DailyResultScreen::layOut(engine::Vec2 origin, engine::Size size) {
    removeAllChildren();
    m_shareButton = nullptr;
    m_shareState = nullptr;
    addHeader(origin, size);

    const DailyPuzzle::Choice choice = DailyPuzzle::forDate(m_record.date);
    const float top = origin.y + size.height * (1.0f - kHeaderShare);
    const float bottom = origin.y + kBannerSpace;
    const float midX = origin.x + size.width / 2.0f;
    const float pillWidth = std::min(size.width * 0.6f, 140.0f);
    const engine::Size pill{pillWidth, pillWidth * kPillAspect};
    // Seven rows share the body: the grid, the figures, the marks, the streak, the share button
    // and its line, the calendar button.
    const float row = (top - bottom) / 7.0f;
    const auto rowY = [top, row](int index) { return top - (static_cast<float>(index) + 0.5f) * row; };

    auto grid = text(std::to_string(choice.cellsPerSide) + " x " + std::to_string(choice.cellsPerSide) +
                         "  \xC2\xB7  " + HomeSceneNew::itemTitle(choice.category),
                     kLineFontSize);
    const float widest = size.width - 12.0f;
    fitWidth(*grid, widest);
    grid->setPosition(midX, rowY(0));
    addChild(std::move(grid));

    auto figures = text("Time " + DurationText::of(m_record.seconds) + "    Hints " + std::to_string(m_record.hints),
                        kFiguresFontSize);
    fitWidth(*figures, widest);
    figures->setPosition(midX, rowY(1));
    addChild(std::move(figures));

    addMarks({midX, rowY(2)}, size.width - 16.0f);

    const std::string kept = m_record.onTheDay ? std::string("  \xC2\xB7  on its day ") + kTick : "";
    auto streak =
        text("Streak: " + counted(m_streak, "day", "days") + "  \xC2\xB7  best " + std::to_string(m_bestStreak) + kept,
             kLineFontSize);
    fitWidth(*streak, widest);
    streak->setPosition(midX, rowY(3));
    addChild(std::move(streak));

    m_shareButton = addPill(kShareImage, "Share", kShareButtonName, {midX, rowY(4)}, pill);
    m_shareButton->addTouchEventListener(
        [this](engine::Node* /*sender*/, engine::Widget::TouchEventType type) { onShareTouched(type); });

    auto state = text("", kLineFontSize);
    state->setPosition(midX, rowY(5));
    state->setName(kShareStateName);
    m_shareState = addChild(std::move(state));

    engine::Button* calendar = addPill(kCalendarImage, "Calendar", kCalendarButtonName, {midX, rowY(6)}, pill);
    calendar->addClickEventListener([](engine::Node* /*sender*/) {
        SoundManager::getInstance()->playClickEffect();
        showCalendar();
    });
}

const DailyRecord& DailyResultScreen::record() const {
    return m_record;
}

std::string DailyResultScreen::shareText() const {
    return ShareText::of(m_record, m_streak);
}

std::string DailyResultScreen::shareStateText() const {
    return m_shareState != nullptr ? m_shareState->getString() : std::string();
}

void DailyResultScreen::addHeader(engine::Vec2 origin, engine::Size size) {
    const ListScreenBuilder builder(origin, size, ListScreenBuilder::Precision::Single);
    addChild(builder.headerBand());
    const float centreY = origin.y + size.height * (1.0f - kHeaderShare / 2.0f);
    auto title =
        text("Daily #" + std::to_string(DailyPuzzle::dayNumber(m_record.date)) + (m_record.complete ? " complete" : ""),
             kTitleFontSize, kWhite);
    const float titleHeight = title->getContentSize().height;
    // Never wider than the band: a long day number on a narrow phone shrinks to fit.
    fitWidth(*title, size.width - 12.0f);
    title->setPosition(origin.x + size.width / 2.0f, centreY + kSubtitleFontSize / 2.0f + 1.0f);
    addChild(std::move(title));
    auto date = text(m_record.date.longText(), kSubtitleFontSize, kWhite);
    date->setPosition(origin.x + size.width / 2.0f, centreY - titleHeight / 2.0f - 1.0f);
    addChild(std::move(date));
}

void DailyResultScreen::addMarks(engine::Vec2 centre, float width) {
    const std::size_t count = m_record.foundWords.size();
    if (count == 0) {
        return;
    }
    const float side = std::min(kLargestMark, width / static_cast<float>(count));
    float x = centre.x - side * static_cast<float>(count) / 2.0f + side / 2.0f;
    for (const WordObject& word : m_record.foundWords) {
        auto mark = engine::Sprite::create(m_record.wasHinted(word.word) ? kHintedMarkImage : kPlainMarkImage);
        const engine::Size content = mark->getContentSize();
        if (content.width > 0.0f && content.height > 0.0f) {
            mark->setScale((side - 1.0f) / content.width, (side - 1.0f) / content.height);
        }
        mark->setPosition(x, centre.y);
        addChild(std::move(mark));
        x += side;
    }
}

engine::Button* DailyResultScreen::addPill(const char* image, const std::string& title, const char* name,
                                           engine::Vec2 centre, engine::Size size) {
    auto button = engine::Button::create(image);
    const engine::Size content = button->getContentSize();
    if (content.width > 0.0f && content.height > 0.0f) {
        button->setScale(size.width / content.width, size.height / content.height);
    }
    auto label = text(title, kButtonFontSize, kWhite);
    label->setPosition(content.width / 2.0f, content.height / 2.0f);
    label->setScale(1.0f / button->getScaleX(), 1.0f / button->getScaleY());
    button->addChild(std::move(label));
    button->setPosition(centre);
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
    if (m_shareState != nullptr) {
        m_shareState->setString(words);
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
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, DailyCalendarScreen::createScene()));
}
