#include "GameScreenParts.hpp"

#include "ScreenAccess.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr const char* kBackgroundImage = "background_main_page.png";
constexpr const char* kUseHintsImage = "use_hints.png";
constexpr const char* kRestartImage = "restart_icon.png";
constexpr const char* kCoinsImage = "coins_icon.png";
constexpr const char* kHintTileImage = "word_tile_1.png";

constexpr engine::Color4F kBandOutlineColor{0.65f, 0.65f, 0.65f, 1.0f};
// The countdown's widest text, and the room it keeps from the buttons beside it.
constexpr const char* kWidestTime = "00 : 00";
constexpr float kTimerClearance = 2.0f;
// A dashed outline's dash and the gap after it, in points.
constexpr float kDash = 4.0f;
constexpr float kDashGap = 3.0f;
// The widest capital, and the share of a cell it may take, so no letter crosses a grid line.
constexpr const char* kWidestLetter = "W";
constexpr float kLetterCellShare = 0.95f;

constexpr double kTopBackgroundHeightShare = 0.4;
constexpr double kTopBackgroundCentreShare = 0.8;
// The hint tile is opaque; half see-through it marks the letter without hiding it.
constexpr std::uint8_t kHintTileOpacity = 140;

float scaleFor(float target, float size) {
    return size != 0.0f ? target / size : 1.0f;
}

} // namespace

std::unique_ptr<engine::Sprite> GameScreenParts::makeBackground(engine::Vec2 origin, engine::Size visible) {
    auto full = engine::Sprite::create(kBackgroundImage);
    placeBackground(*full, origin, visible);
    return full;
}

void GameScreenParts::placeBackground(engine::Sprite& full, engine::Vec2 origin, engine::Size visible) {
    const engine::Size picture = full.getContentSize();
    full.setScale(scaleFor(visible.width, picture.width), scaleFor(visible.height, picture.height));
    full.setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
}

std::unique_ptr<engine::Sprite> GameScreenParts::makeTopBackground(engine::Vec2 origin, engine::Size visible) {
    auto top = engine::Sprite::create(kBackgroundImage);
    placeTopBackground(*top, origin, visible);
    return top;
}

void GameScreenParts::placeTopBackground(engine::Sprite& top, engine::Vec2 origin, engine::Size visible) {
    const engine::Size picture = top.getContentSize();
    top.setScale(scaleFor(visible.width, picture.width),
                 picture.height != 0.0f
                     ? static_cast<float>(kTopBackgroundHeightShare * static_cast<double>(visible.height) /
                                          static_cast<double>(picture.height))
                     : 1.0f);
    top.setPosition(origin.x + visible.width / 2.0f,
                    static_cast<float>(static_cast<double>(origin.y) +
                                       kTopBackgroundCentreShare * static_cast<double>(visible.height)));
}

std::unique_ptr<engine::DrawNode> GameScreenParts::makeGrid(const GameScreenLayout::Grid& grid, int lines,
                                                            const Theme& theme) {
    auto node = engine::DrawNode::create(kGridLineWidth);
    drawGrid(*node, grid, lines, theme);
    return node;
}

void GameScreenParts::drawGrid(engine::DrawNode& node, const GameScreenLayout::Grid& grid, int lines,
                               const Theme& theme) {
    node.clear();
    const engine::Vec2 lb = grid.lbPoint;
    const float width = grid.gridWidth;
    node.drawSolidPoly({lb, grid.rbPoint, grid.rtPoint, grid.ltPoint}, theme.gridBackdrop());
    const engine::Color4F lineColour = theme.gridLineColour();
    // n + 1 lines each way, so the grid is framed on all four sides.
    const float step = width / static_cast<float>(lines);
    for (int i = 0; i <= lines; ++i) {
        const float x = lb.x + static_cast<float>(i) * step;
        node.drawLine({x, lb.y}, {x, lb.y + width}, lineColour);
    }
    for (int i = 0; i <= lines; ++i) {
        const float y = lb.y + static_cast<float>(i) * step;
        node.drawLine({lb.x, y}, {lb.x + width, y}, lineColour);
    }
}

std::unique_ptr<engine::Label> GameScreenParts::makeWordList(const GameScreenLayout& layout,
                                                             const GameScreenLayout::Header& header) {
    auto words = engine::Label::create();
    words->setString(kAllWordsPlaceholder);
    words->setAlignment(engine::TextAlignment::Center);
    placeWordList(*words, layout, header);
    return words;
}

void GameScreenParts::placeWordList(engine::Label& words, const GameScreenLayout& layout,
                                    const GameScreenLayout::Header& header) {
    // Across the header: the visible width in portrait (the grid's, unless a squarer screen
    // narrows the grid), beside the grid in landscape.
    words.setWidth(layout.wordListWidth(header));
    words.setPosition(layout.wordListPosition(header));
}

float GameScreenParts::letterFontSize(float cellSize, bool asLargeAsFits) {
    // The platform's default size, unless the widest letter would not fit its cell (a 12 x 12
    // grid on a tall phone or in a landscape window).
    auto widest = engine::Label::create();
    widest->setString(kWidestLetter);
    const float defaultSize = widest->getSystemFontSize();
    const float width = widest->getContentSize().width;
    const float height = widest->getContentSize().height;
    const float room = kLetterCellShare * (cellSize - kGridLineWidth);
    if (asLargeAsFits && width > 0.0f && height > 0.0f) {
        // Text measures in proportion to its size: the larger share that still fits both ways.
        return defaultSize * std::min(room / width, room / height);
    }
    return width > room ? defaultSize * room / width : defaultSize;
}

std::unique_ptr<engine::Label> GameScreenParts::makeLetter(const std::string& letter, float fontSize,
                                                           engine::Vec2 centre, const Theme& theme) {
    auto label = engine::Label::create();
    label->setString(letter);
    label->setTextColor(theme.letterColour());
    placeLetter(*label, fontSize, centre);
    return label;
}

void GameScreenParts::placeLetter(engine::Label& letter, float fontSize, engine::Vec2 centre) {
    letter.setSystemFontSize(fontSize);
    letter.setPosition(centre);
}

std::unique_ptr<engine::Label> GameScreenParts::makeTimer(const GameScreenLayout::ControlRow& row, float textScale) {
    auto timer = engine::Label::create();
    placeTimer(*timer, row, textScale);
    return timer;
}

void GameScreenParts::placeTimer(engine::Label& timer, const GameScreenLayout::ControlRow& row, float textScale) {
    // Larger only as far as the widest time stays clear of the buttons either side.
    const float normal = engine::Label::create()->getSystemFontSize();
    const float room = std::abs(row.hintX - row.restartX) - row.buttonSize.width - 2.0f * kTimerClearance;
    const std::string shown = timer.getString();
    timer.setString(kWidestTime);
    timer.setSystemFontSize(normal);
    for (float size = normal * textScale; size > normal; size -= 0.5f) {
        timer.setSystemFontSize(size);
        if (timer.getContentSize().width <= room) {
            break;
        }
    }
    if (timer.getContentSize().width > room || textScale <= 1.0f) {
        timer.setSystemFontSize(normal);
    }
    timer.setString(shown);
    timer.setPosition(row.timerX, row.y);
}

std::unique_ptr<engine::Sprite> GameScreenParts::makeHintButton(bool canBuyHint,
                                                                const GameScreenLayout::ControlRow& row) {
    auto hint = engine::Sprite::create(kUseHintsImage);
    if (!canBuyHint) {
        hint->setTexture(kGetMoreHintsImage);
    }
    placeButton(*hint, row, row.hintX);
    return hint;
}

std::unique_ptr<engine::Sprite> GameScreenParts::makeRestartButton(const GameScreenLayout::ControlRow& row) {
    auto restart = engine::Sprite::create(kRestartImage);
    placeButton(*restart, row, row.restartX);
    return restart;
}

void GameScreenParts::placeButton(engine::Sprite& button, const GameScreenLayout::ControlRow& row, float x) {
    const engine::Size picture = button.getContentSize();
    button.setScale(scaleFor(row.buttonSize.width, picture.width), scaleFor(row.buttonSize.height, picture.height));
    button.setPosition(x, row.y);
}

std::unique_ptr<engine::Sprite> GameScreenParts::makeCoinsIcon(const GameScreenLayout::CoinRow& row) {
    auto icon = engine::Sprite::create(kCoinsImage);
    placeCoinsIcon(*icon, row);
    return icon;
}

void GameScreenParts::placeCoinsIcon(engine::Sprite& icon, const GameScreenLayout::CoinRow& row) {
    const engine::Size size = icon.getContentSize();
    icon.setScale(scaleFor(GameScreenLayout::kCoinsIconWidth, size.width), scaleFor(row.iconHeight, size.height));
    icon.setPosition(row.iconX, row.y);
}

std::unique_ptr<engine::Label> GameScreenParts::makeCoinsLabel(int balance, const engine::Sprite& icon,
                                                               const GameScreenLayout::CoinRow& row, float textScale) {
    auto coins = engine::Label::create();
    coins->setSystemFontSize(coins->getSystemFontSize() * textScale);
    coins->setString(std::to_string(balance));
    coins->setAnchorPoint({1.0f, 0.5f});
    placeCoinsLabel(*coins, icon, row);
    return coins;
}

void GameScreenParts::placeCoinsLabel(engine::Label& coins, const engine::Sprite& icon,
                                      const GameScreenLayout::CoinRow& row) {
    coins.setScale(icon.getScaleX(), icon.getScaleY());
    coins.setPosition(icon.getBoundingBox().getMinX() - GameScreenLayout::kCoinsLabelGap, row.y);
}

std::unique_ptr<engine::Sprite> GameScreenParts::makeHintTile(float cellSize, engine::Vec2 place) {
    auto tile = engine::Sprite::create(kHintTileImage);
    tile->setOpacity(kHintTileOpacity);
    placeHintTile(*tile, cellSize, place);
    return tile;
}

void GameScreenParts::placeHintTile(engine::Sprite& tile, float cellSize, engine::Vec2 place) {
    const engine::Size picture = tile.getContentSize();
    tile.setScale(scaleFor(cellSize, picture.width), scaleFor(cellSize, picture.height));
    tile.setPosition(place);
}

engine::Rect GameScreenParts::touchArea(const engine::Sprite& button) {
    const engine::Rect box = button.getBoundingBox();
    const float width = std::max(box.size.width, ScreenAccess::kMinimumTarget);
    const float height = std::max(box.size.height, ScreenAccess::kMinimumTarget);
    return {{box.getMidX() - width / 2.0f, box.getMidY() - height / 2.0f}, {width, height}};
}

std::unique_ptr<engine::DrawNode> GameScreenParts::makeBand() {
    return engine::DrawNode::create(kGridLineWidth);
}

void GameScreenParts::paintBand(engine::DrawNode& band, const BandGeometry::Corners& corners, engine::Color4F fill) {
    const std::vector<engine::Vec2> points{corners.p1, corners.p2, corners.p4, corners.p3};
    band.drawSolidPoly(points, fill);
    band.drawPoly(points, true, kBandOutlineColor);
}

GameScreenParts::BandStyle GameScreenParts::selectionStyle(const Theme& theme) {
    return {theme.selectionFill(), theme.selectionOutline(), theme.foundOutlineWidth(), theme.dashedSelection()};
}

GameScreenParts::BandStyle GameScreenParts::foundStyle(const Theme& theme, std::size_t index) {
    return {theme.foundFill(index), theme.foundOutline(), theme.foundOutlineWidth(), false};
}

GameScreenParts::BandStyle GameScreenParts::restoredStyle(const Theme& theme, std::size_t index) {
    return {theme.restoredFill(index), theme.foundOutline(), theme.foundOutlineWidth(), false};
}

void GameScreenParts::paintBand(engine::DrawNode& band, const BandGeometry::Corners& corners, const BandStyle& style) {
    const std::vector<engine::Vec2> points{corners.p1, corners.p2, corners.p4, corners.p3};
    band.drawSolidPoly(points, style.fill);
    band.setLineWidth(style.outlineWidth);
    if (!style.dashed) {
        band.drawPoly(points, true, style.outline);
        return;
    }
    // Dashes along each side, starting at its corner: the band of a drag reads as unfinished.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Vec2 from = points[i];
        const engine::Vec2 to = points[(i + 1) % points.size()];
        const float length = from.distance(to);
        if (length <= 0.0f) {
            continue;
        }
        const engine::Vec2 along = (to - from) * (1.0f / length);
        for (float at = 0.0f; at < length; at += kDash + kDashGap) {
            band.drawLine(from + along * at, from + along * std::min(length, at + kDash), style.outline);
        }
    }
}
