#include "StatsScreen.hpp"

#include "CategoryProgress.hpp"
#include "DurationText.hpp"
#include "GridSizeModes.hpp"
#include "HeaderBand.hpp"
#include "HomeSceneNew.hpp"
#include "LevelInfo.hpp"
#include "ListScreenBuilder.hpp"
#include "ScreenAccess.hpp"
#include "SoundManager.hpp"
#include "SplashScene.hpp"
#include "Stage.hpp"
#include "Today.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/ListView.hpp"
#include "engine/ui/Widget.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBannerSpace = 28.0f;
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
constexpr engine::Color4F kBarColour{0.20f, 0.45f, 0.85f, 1.0f};
constexpr engine::Color4F kBestColour{0.12f, 0.62f, 0.36f, 1.0f};
constexpr engine::Color4F kTrackColour{0.85f, 0.86f, 0.90f, 1.0f};
constexpr engine::Color4F kDoneColour{0.16f, 0.64f, 0.38f, 1.0f};
constexpr engine::Color4F kOpenColour{0.82f, 0.83f, 0.87f, 1.0f};
constexpr const char* kMiddleDot = "  \xC2\xB7  ";

// `text` as said: the dots between its parts read as commas.
std::string said(std::string text) {
    for (const std::string_view dot : {std::string_view(kMiddleDot), std::string_view(" \xC2\xB7 ")}) {
        for (std::size_t at = text.find(dot); at != std::string::npos; at = text.find(dot, at)) {
            text.replace(at, dot.size(), ", ");
        }
    }
    return text;
}

// A label's left (or right) edge at `x`, its middle at `y`.
void placeLeft(engine::Node& label, float x, float y) {
    label.setAnchorPoint({0.0f, 0.5f});
    label.setPosition(x, y);
}

void placeRight(engine::Node& label, float x, float y) {
    label.setAnchorPoint({1.0f, 0.5f});
    label.setPosition(x, y);
}

std::unique_ptr<engine::Widget> emptyRow(const std::string& name) {
    auto row = std::make_unique<engine::Widget>();
    row->setName(name);
    return row;
}

template <typename T>
std::unique_ptr<T> named(std::unique_ptr<T> node, const char* name) {
    node->setName(name);
    return node;
}

// A section's title, with a `note` at the right (the bars' colours).
std::unique_ptr<engine::Widget> sectionRow(const std::string& title, const std::string& note) {
    auto row = emptyRow("stats_section");
    ScreenAccess::text(*row, note.empty() ? title : title + ": " + said(note));
    row->addChild(named(HeaderBand::makeText(title, kSectionFontSize), "title"));
    if (!note.empty()) {
        row->addChild(named(HeaderBand::makeText(note, kRowFontSize), "note"));
    }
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
    if (!initWithColor(ListScreenBuilder::backgroundColour())) {
        return false;
    }
    if (Stage::settings() == nullptr) {
        engine::Log::write("STATS", "no settings store; the screen cannot be built");
        return false;
    }
    setKeyboardEnabled(true);
    m_summary = PlayerStats::read(*Stage::settings(), Today::getInstance()->date());
    for (const PlayerStats::GridTimes& times : m_summary.grids) {
        m_longestMean = std::max(m_longestMean, times.averageSeconds());
    }
    m_band = addChild(HeaderBand::makeBand());
    m_title = addChild(HeaderBand::makeText("Statistics", HeaderBand::kTitleFontSize, true));
    ScreenAccess::screen(*this, "Statistics");
    auto list = engine::ListView::create();
    list->setAnchorPoint({0.5f, 0.5f});
    list->setDirection(engine::ListView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setGravity(engine::ListView::Gravity::CENTER_HORIZONTAL);
    m_list = addChild(std::move(list));
    buildRows();
    layOut();
    return true;
}

void StatsScreen::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::KeyCode::Back) {
        return;
    }
    SoundManager::getInstance()->PlayBackEffect();
    Stage::fadeTo(kFadeSeconds, SplashScene::createScene());
}

void StatsScreen::onViewChanged() {
    layOut();
}

void StatsScreen::layOut() {
    const Stage::Area area = Stage::visibleArea();
    HeaderBand::placeBand(*m_band, area);
    HeaderBand::placeTitles(*m_title, nullptr, area);
    const float width = std::min(area.size.width - 2.0f * kSideMargin, kWidestRow);
    for (const Row& row : m_rows) {
        layOutRow(row, width);
    }
    // Setting the view's size stacks the rows again at their new heights; the list stays where
    // it was scrolled to, as far as the new length allows.
    const float scrolled = m_list->getScrollOffset();
    const float listHeight = area.size.height * (1.0f - HeaderBand::kShare) - kBannerSpace;
    m_list->setContentSize({area.size.width, listHeight});
    m_list->setPosition(area.centre().x, area.origin.y + kBannerSpace + listHeight / 2.0f);
    m_list->jumpToScrollOffset(scrolled);
}

const PlayerStats::Summary& StatsScreen::summary() const {
    return m_summary;
}

engine::ListView* StatsScreen::getListView() const {
    return m_list;
}

void StatsScreen::buildRows() {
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
    auto figuresRow = emptyRow(kFiguresRowName);
    std::string figuresSaid;
    for (const Figure& figure : figures) {
        figuresSaid += (figuresSaid.empty() ? "" : ", ") + std::to_string(figure.value) + " " + figure.caption;
        figuresRow->addChild(HeaderBand::makeText(std::to_string(figure.value), kFigureFontSize));
        figuresRow->addChild(HeaderBand::makeText(figure.caption, kCaptionFontSize));
    }
    ScreenAccess::text(*figuresRow, figuresSaid);
    addRow(RowKind::Figures, std::move(figuresRow), 0);
    addRow(RowKind::Section, sectionRow("Finish times", "blue mean \xC2\xB7 green best"), 0);
    for (std::size_t i = 0; i < m_summary.grids.size(); ++i) {
        const PlayerStats::GridTimes& times = m_summary.grids[i];
        auto row = emptyRow(gridRowName(times.cellsPerSide));
        ScreenAccess::text(*row, std::to_string(times.cellsPerSide) + " by " + std::to_string(times.cellsPerSide) +
                                     ": " + said(gridTimesText(times)));
        row->addChild(
            named(HeaderBand::makeText(std::to_string(times.cellsPerSide) + " x " + std::to_string(times.cellsPerSide),
                                       kRowFontSize),
                  "size"));
        row->addChild(named(HeaderBand::makeText(gridTimesText(times), kRowFontSize), "numbers"));
        auto bars = engine::DrawNode::create();
        bars->setName("bar");
        row->addChild(std::move(bars));
        addRow(RowKind::Grid, std::move(row), static_cast<int>(i));
    }
    addRow(RowKind::Section, sectionRow("Categories", ""), 0);
    for (int n = 1; n <= LevelInfo::kCategoryCount; ++n) {
        const int finished = m_summary.categoryGridsFinished[static_cast<std::size_t>(n - 1)];
        auto row = emptyRow(categoryRowName(n));
        ScreenAccess::text(*row, HomeSceneNew::itemTitle(LevelInfo::categoryName(n)) + ": " + std::to_string(finished) +
                                     " of " + std::to_string(GridSizeModes::kCount) + " grids finished");
        row->addChild(
            named(HeaderBand::makeText(HomeSceneNew::itemTitle(LevelInfo::categoryName(n)), kRowFontSize), "name"));
        row->addChild(named(HeaderBand::makeText(CategoryProgress::countText(finished), kRowFontSize), "count"));
        auto squares = engine::DrawNode::create();
        squares->setName("squares");
        row->addChild(std::move(squares));
        addRow(RowKind::Category, std::move(row), n);
    }
}

void StatsScreen::addRow(RowKind kind, std::unique_ptr<engine::Widget> widget, int index) {
    engine::Widget* added = widget.get();
    m_list->pushBackCustomItem(std::move(widget));
    m_rows.push_back({kind, added, index});
}

void StatsScreen::layOutRow(const Row& row, float width) const {
    switch (row.kind) {
    case RowKind::Figures:
        layOutFigures(*row.widget, width);
        break;
    case RowKind::Section:
        layOutSection(*row.widget, width);
        break;
    case RowKind::Grid:
        layOutGrid(*row.widget, m_summary.grids[static_cast<std::size_t>(row.index)], width);
        break;
    case RowKind::Category:
        layOutCategory(*row.widget, row.index, width);
        break;
    }
}

void StatsScreen::layOutFigures(engine::Widget& row, float width) const {
    row.setContentSize({width, 2.0f * kFigureRowHeight});
    const float column = width / 3.0f;
    // The children come in pairs: a figure, then its caption.
    const auto& children = row.getChildren();
    for (std::size_t i = 0; i + 1 < children.size(); i += 2) {
        const std::size_t figure = i / 2;
        const std::size_t place = figure % 3;
        const std::size_t line = figure / 3;
        const float x = column * (static_cast<float>(place) + 0.5f);
        const float top = 2.0f * kFigureRowHeight - static_cast<float>(line) * kFigureRowHeight;
        children[i]->setPosition(x, top - kFigureFontSize * 0.7f);
        children[i + 1]->setPosition(x, top - kFigureRowHeight + kCaptionFontSize);
    }
}

void StatsScreen::layOutSection(engine::Widget& row, float width) {
    row.setContentSize({width, kSectionRowHeight});
    const float y = kSectionRowHeight / 2.0f - 1.0f;
    if (engine::Node* title = row.getChildByName("title")) {
        placeLeft(*title, 0.0f, y);
    }
    if (engine::Node* note = row.getChildByName("note")) {
        placeRight(*note, width, y);
    }
}

void StatsScreen::layOutGrid(engine::Widget& row, const PlayerStats::GridTimes& times, float width) const {
    auto* size = row.getChildByName<engine::Label>("size");
    auto* numbers = row.getChildByName<engine::Label>("numbers");
    auto* bars = row.getChildByName<engine::DrawNode>("bar");
    if (size == nullptr || numbers == nullptr || bars == nullptr) {
        return;
    }
    const float trackLeft = kRowFontSize * 4.8f;
    const float numbersWidth = numbers->getContentSize().width;
    // The numbers beside the bar where a third of the row is left for it, else under it.
    const bool beside = width - trackLeft - numbersWidth - 4.0f >= width / 3.0f;
    const float height = beside ? kGridRowHeight : 2.0f * kGridRowHeight;
    row.setContentSize({width, height});
    const float y = height - kGridRowHeight / 2.0f;
    placeLeft(*size, 0.0f, y);
    if (beside) {
        numbers->setScale(1.0f);
        placeRight(*numbers, width, y);
    } else {
        HeaderBand::fitWidth(*numbers, width - trackLeft);
        placeLeft(*numbers, trackLeft, kGridRowHeight / 2.0f);
    }
    // The bar's track runs from the size to the numbers (or the row's end), the longest mean
    // filling it.
    const float trackRight = beside ? width - numbersWidth - 4.0f : width;
    const float half = kGridRowHeight * 0.3f;
    bars->clear();
    bars->drawSolidRect({trackLeft, y - half}, {trackRight, y + half}, kTrackColour);
    if (times.finished > 0 && m_longestMean > 0) {
        const float span = trackRight - trackLeft;
        const auto longest = static_cast<float>(m_longestMean);
        const float mean = span * static_cast<float>(times.averageSeconds()) / longest;
        const float best = span * static_cast<float>(std::min(times.bestSeconds, times.averageSeconds())) / longest;
        bars->drawSolidRect({trackLeft, y - half}, {trackLeft + mean, y + half}, kBarColour);
        bars->drawSolidRect({trackLeft, y - half * 0.45f}, {trackLeft + best, y + half * 0.45f}, kBestColour);
    }
}

void StatsScreen::layOutCategory(engine::Widget& row, int levelNumber, float width) const {
    row.setContentSize({width, kCategoryRowHeight});
    const float y = kCategoryRowHeight / 2.0f;
    if (engine::Node* name = row.getChildByName("name")) {
        placeLeft(*name, 0.0f, y);
    }
    if (engine::Node* count = row.getChildByName("count")) {
        placeRight(*count, width, y);
    }
    auto* squares = row.getChildByName<engine::DrawNode>("squares");
    if (squares == nullptr) {
        return;
    }
    // One square per grid size, filled for each one finished.
    const int finished = m_summary.categoryGridsFinished[static_cast<std::size_t>(levelNumber - 1)];
    const float side = kCategoryRowHeight * 0.6f;
    const float step = side + 1.5f;
    const float right = width - kRowFontSize * 3.0f;
    squares->clear();
    for (int i = 0; i < 8; ++i) {
        const float x = right - static_cast<float>(8 - i) * step;
        squares->drawSolidRect({x, y - side / 2.0f}, {x + side, y + side / 2.0f},
                               i < finished ? kDoneColour : kOpenColour);
    }
}
