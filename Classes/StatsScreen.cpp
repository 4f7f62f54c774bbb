#include "StatsScreen.hpp"

#include "DurationText.hpp"
#include "HomeSceneNew.hpp"
#include "LevelInfo.hpp"
#include "ListScreenBuilder.hpp"
#include "SoundManager.hpp"
#include "SplashScene.hpp"
#include "Today.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr const char* kFont = ListScreenBuilder::kSystemFont;
constexpr float kHeaderShare = 0.3f;
constexpr float kBannerSpace = 28.0f;
constexpr float kTitleFontSize = 20.0f;
constexpr float kFigureFontSize = 13.0f;
constexpr float kCaptionFontSize = 6.0f;
constexpr float kSectionFontSize = 9.0f;
constexpr float kRowFontSize = 6.0f;
constexpr float kFigureRowHeight = 28.0f;
constexpr float kSectionRowHeight = 16.0f;
constexpr float kGridRowHeight = 12.0f;
constexpr float kCategoryRowHeight = 11.0f;
constexpr float kWidestRow = 300.0f;
constexpr float kSideMargin = 8.0f;
constexpr engine::Color4B kText{60, 60, 70, 255};
constexpr engine::Color4F kBarColour{0.20f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color4F kBestColour{0.12f, 0.62f, 0.36f, 1.0f};
constexpr engine::Color4F kTrackColour{0.85f, 0.86f, 0.90f, 1.0f};
constexpr engine::Color4F kDoneColour{0.16f, 0.64f, 0.38f, 1.0f};
constexpr engine::Color4F kOpenColour{0.82f, 0.83f, 0.87f, 1.0f};
constexpr const char* kMiddleDot = "  \xC2\xB7  ";

std::unique_ptr<engine::Label> text(const std::string& words, float size) {
    auto label = engine::Label::createWithSystemFont(words, kFont, size);
    label->setTextColor(kText);
    return label;
}

// A label whose left edge sits at `x`.
void addLeft(engine::Node& row, std::unique_ptr<engine::Label> label, float x, float y) {
    label->setAnchorPoint({0.0f, 0.5f});
    label->setPosition(x, y);
    row.addChild(std::move(label));
}

void addRight(engine::Node& row, std::unique_ptr<engine::Label> label, float x, float y) {
    label->setAnchorPoint({1.0f, 0.5f});
    label->setPosition(x, y);
    row.addChild(std::move(label));
}

std::unique_ptr<engine::Widget> emptyRow(float width, float height, const std::string& name) {
    auto row = std::make_unique<engine::Widget>();
    row->setContentSize({width, height});
    row->setName(name);
    return row;
}

} // namespace

std::string StatsScreen::gridRowName(int cellsPerSide) {
    return "stats_grid_" + std::to_string(cellsPerSide);
}

std::string StatsScreen::categoryRowName(int levelNumber) {
    return "stats_category_" + std::to_string(levelNumber);
}

std::string StatsScreen::gridTimesText(const PlayerStats::GridTimes& times) {
    if (times.finished <= 0) {
        return "none yet";
    }
    return "best " + DurationText::of(times.bestSeconds) + kMiddleDot + "mean " +
           DurationText::of(times.averageSeconds()) + kMiddleDot + std::to_string(times.finished) + " done";
}

std::unique_ptr<engine::Scene> StatsScreen::createScene() {
    auto scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

std::unique_ptr<StatsScreen> StatsScreen::create() {
    auto layer = std::make_unique<StatsScreen>();
    return layer->init() ? std::move(layer) : nullptr;
}

StatsScreen::StatsScreen() = default;

StatsScreen::~StatsScreen() = default;

bool StatsScreen::init() {
    if (!initWithColor(ListScreenBuilder::kBackgroundColor)) {
        return false;
    }
    const engine::Director* director = engine::Director::getInstance();
    if (director->getSettings() == nullptr) {
        engine::Log::write("STATS", "no settings store; the screen cannot be built");
        return false;
    }
    setKeyboardEnabled(true);
    m_summary = PlayerStats::read(*director->getSettings(), Today::getInstance()->date());
    layOut(director->getVisibleOrigin(), director->getVisibleSize());
    return true;
}

void StatsScreen::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, SplashScene::createScene()));
}

void StatsScreen::layOut(engine::Vec2 origin, engine::Size size) {
    removeAllChildren();
    const ListScreenBuilder builder(origin, size, ListScreenBuilder::Precision::Single);
    addChild(builder.headerBand());
    auto title = text("Statistics", kTitleFontSize);
    title->setTextColor({255, 255, 255, 255});
    title->setPosition(origin.x + size.width / 2.0f, origin.y + size.height * (1.0f - kHeaderShare / 2.0f));
    addChild(std::move(title));

    const float listHeight = size.height * (1.0f - kHeaderShare) - kBannerSpace;
    auto list = engine::ListView::create();
    list->setContentSize({size.width, listHeight});
    list->setAnchorPoint({0.5f, 0.5f});
    list->setPosition(origin.x + size.width / 2.0f, origin.y + kBannerSpace + listHeight / 2.0f);
    list->setDirection(engine::ListView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setGravity(engine::ListView::Gravity::CENTER_HORIZONTAL);

    const float width = std::min(size.width - 2.0f * kSideMargin, kWidestRow);
    list->pushBackCustomItem(figuresRow(width));
    list->pushBackCustomItem(sectionRow("Finish times", width, "blue mean \xC2\xB7 green best"));
    int longest = 0;
    for (const PlayerStats::GridTimes& times : m_summary.grids) {
        longest = std::max(longest, times.averageSeconds());
    }
    for (const PlayerStats::GridTimes& times : m_summary.grids) {
        list->pushBackCustomItem(gridRow(times, longest, width));
    }
    list->pushBackCustomItem(sectionRow("Categories", width));
    for (int n = 1; n <= LevelInfo::kCategoryCount; ++n) {
        list->pushBackCustomItem(categoryRow(n, width));
    }
    m_list = addChild(std::move(list));
}

const PlayerStats::Summary& StatsScreen::summary() const {
    return m_summary;
}

engine::ListView* StatsScreen::getListView() const {
    return m_list;
}

std::unique_ptr<engine::Widget> StatsScreen::figuresRow(float width) const {
    struct Figure {
        int value;
        const char* caption;
    };
    const std::array<Figure, 6> figures = {{{m_summary.puzzlesPlayed, "played"},
                                            {m_summary.puzzlesFinished, "finished"},
                                            {m_summary.wordsFound, "words found"},
                                            {m_summary.hintsUsed, "hints used"},
                                            {m_summary.currentStreak, "daily streak"},
                                            {m_summary.bestStreak, "best streak"}}};
    auto row = emptyRow(width, 2.0f * kFigureRowHeight, kFiguresRowName);
    const float column = width / 3.0f;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::size_t place = i % 3;
        const std::size_t line = i / 3;
        const float x = column * (static_cast<float>(place) + 0.5f);
        const float top = 2.0f * kFigureRowHeight - static_cast<float>(line) * kFigureRowHeight;
        auto number = text(std::to_string(figures[i].value), kFigureFontSize);
        number->setPosition(x, top - kFigureFontSize * 0.7f);
        row->addChild(std::move(number));
        auto caption = text(figures[i].caption, kCaptionFontSize);
        caption->setPosition(x, top - kFigureRowHeight + kCaptionFontSize);
        row->addChild(std::move(caption));
    }
    return row;
}

std::unique_ptr<engine::Widget> StatsScreen::sectionRow(const std::string& title, float width,
                                                        const std::string& note) {
    auto row = emptyRow(width, kSectionRowHeight, "stats_section");
    addLeft(*row, text(title, kSectionFontSize), 0.0f, kSectionRowHeight / 2.0f - 1.0f);
    if (!note.empty()) {
        addRight(*row, text(note, kRowFontSize), width, kSectionRowHeight / 2.0f - 1.0f);
    }
    return row;
}

std::unique_ptr<engine::Widget> StatsScreen::gridRow(const PlayerStats::GridTimes& times, int longest,
                                                     float width) const {
    const float trackLeft = kRowFontSize * 4.8f;
    auto numbers = text(gridTimesText(times), kRowFontSize);
    const float numbersWidth = numbers->getContentSize().width;
    // The numbers beside the bar where a third of the row is left for it, else under it.
    const bool beside = width - trackLeft - numbersWidth - 4.0f >= width / 3.0f;
    const float height = beside ? kGridRowHeight : 2.0f * kGridRowHeight;
    auto row = emptyRow(width, height, gridRowName(times.cellsPerSide));
    const float y = height - kGridRowHeight / 2.0f;
    const std::string size = std::to_string(times.cellsPerSide) + " x " + std::to_string(times.cellsPerSide);
    addLeft(*row, text(size, kRowFontSize), 0.0f, y);
    if (beside) {
        addRight(*row, std::move(numbers), width, y);
    } else {
        if (numbersWidth > width - trackLeft) {
            numbers->setScale((width - trackLeft) / numbersWidth);
        }
        addLeft(*row, std::move(numbers), trackLeft, kGridRowHeight / 2.0f);
    }
    // The bar's track runs from the size to the numbers (or the row's end), the longest mean
    // filling it.
    const float trackRight = beside ? width - numbersWidth - 4.0f : width;
    const float half = kGridRowHeight * 0.3f;
    auto bars = engine::DrawNode::create();
    bars->setName("bar");
    bars->drawSolidRect({trackLeft, y - half}, {trackRight, y + half}, kTrackColour);
    if (times.finished > 0 && longest > 0) {
        const float span = trackRight - trackLeft;
        const float mean = span * static_cast<float>(times.averageSeconds()) / static_cast<float>(longest);
        const float best = span * static_cast<float>(std::min(times.bestSeconds, times.averageSeconds())) /
                           static_cast<float>(longest);
        bars->drawSolidRect({trackLeft, y - half}, {trackLeft + mean, y + half}, kBarColour);
        bars->drawSolidRect({trackLeft, y - half * 0.45f}, {trackLeft + best, y + half * 0.45f}, kBestColour);
    }
    row->addChild(std::move(bars));
    return row;
}

std::unique_ptr<engine::Widget> StatsScreen::categoryRow(int levelNumber, float width) const {
    auto row = emptyRow(width, kCategoryRowHeight, categoryRowName(levelNumber));
    const float y = kCategoryRowHeight / 2.0f;
    const int finished = m_summary.categoryGridsFinished[static_cast<std::size_t>(levelNumber - 1)];
    addLeft(*row, text(HomeSceneNew::itemTitle(LevelInfo::categoryName(levelNumber)), kRowFontSize), 0.0f, y);
    addRight(*row, text(std::to_string(finished) + "/8", kRowFontSize), width, y);
    // One square per grid size, filled for each one finished.
    const float side = kCategoryRowHeight * 0.6f;
    const float step = side + 1.5f;
    const float right = width - kRowFontSize * 3.0f;
    auto squares = engine::DrawNode::create();
    for (int i = 0; i < 8; ++i) {
        const float x = right - static_cast<float>(8 - i) * step;
        squares->drawSolidRect({x, y - side / 2.0f}, {x + side, y + side / 2.0f},
                               i < finished ? kDoneColour : kOpenColour);
    }
    row->addChild(std::move(squares));
    return row;
}
