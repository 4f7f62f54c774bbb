#include "GameScreenLayout.hpp"

#include <algorithm>

namespace {

// What a button or the coin keeps free of its row's height.
constexpr float kRowTrim = 2.0f;
// The coin's centre right of the middle; the balance is left of it.
constexpr float kCoinsOffsetX = 10.0f;

} // namespace

GameScreenLayout::GameScreenLayout(engine::Vec2 visibleOrigin, engine::Size visibleSize)
    : m_origin(visibleOrigin), m_visible(visibleSize) {}

bool GameScreenLayout::isLandscape() const {
    return m_visible.width > m_visible.height;
}

GameScreenLayout::Grid GameScreenLayout::grid() const {
    return isLandscape() ? landscapeGrid() : portraitGrid();
}

namespace {

GameScreenLayout::Grid squareFrom(engine::Vec2 lbPoint, float side) {
    GameScreenLayout::Grid grid;
    grid.gridWidth = side;
    grid.lbPoint = lbPoint;
    grid.rbPoint = {grid.lbPoint.x + grid.gridWidth, grid.lbPoint.y};
    grid.ltPoint = {grid.lbPoint.x, grid.lbPoint.y + grid.gridWidth};
    grid.rtPoint = {grid.lbPoint.x + grid.gridWidth, grid.lbPoint.y + grid.gridWidth};
    return grid;
}

} // namespace

GameScreenLayout::Grid GameScreenLayout::portraitGrid() const {
    const float side = std::min(m_visible.width, m_visible.height - kBottomMargin - kMinHeaderShare * m_visible.height);
    return squareFrom({m_origin.x + (m_visible.width - side) / 2.0f, m_origin.y + kBottomMargin}, side);
}

GameScreenLayout::Grid GameScreenLayout::landscapeGrid() const {
    // The header keeps its share, and the margins either side of it and right of the grid.
    const float tallest = m_visible.height - kBottomMargin - kLandscapeMargin;
    const float widest = m_visible.width - kMinLandscapeHeaderShare * m_visible.width - 3.0f * kLandscapeMargin;
    const float side = std::max(0.0f, std::min(tallest, widest));
    return squareFrom(
        {m_origin.x + m_visible.width - kLandscapeMargin - side, m_origin.y + kBottomMargin + (tallest - side) / 2.0f},
        side);
}

GameScreenLayout::Header GameScreenLayout::header(const Grid& grid) const {
    Header header;
    header.top = top();
    if (!isLandscape()) {
        header.left = m_origin.x;
        header.width = m_visible.width;
        header.bottom = grid.ltPoint.y;
        return header;
    }
    header.left = m_origin.x + kLandscapeMargin;
    header.width = std::max(0.0f, grid.lbPoint.x - kLandscapeMargin - header.left);
    header.bottom = m_origin.y + kBottomMargin;
    return header;
}

float GameScreenLayout::top() const {
    return m_origin.y + m_visible.height;
}

engine::Vec2 GameScreenLayout::wordListPosition(const Header& header) const {
    return {header.left + header.width / 2.0f, header.bottom + (header.top - header.bottom) / 2.0f};
}

float GameScreenLayout::wordListWidth(const Header& header) const {
    return header.width;
}

float GameScreenLayout::wordListRoom(const Header& header) const {
    return header.top - header.bottom - 2.0f * kControlRowHeight;
}

GameScreenLayout::ControlRow GameScreenLayout::controlRow(const Header& header, float wordsY, float wordsHeight) const {
    const float topGap = ((wordsY - wordsHeight / 2.0f) - header.bottom) / 2.0f;
    // Narrow headers shrink the buttons, so they end at the header's edges as on a 9:16 phone.
    const float buttonWidth = std::min(kButtonWidth, header.width / 3.0f);
    const float buttonOffset = header.width / 4.0f + buttonWidth / 4.0f;
    ControlRow row;
    row.y = header.bottom + topGap;
    row.timerX = header.left + header.width / 2.0f;
    row.restartX = header.left + header.width / 2.0f - buttonOffset;
    row.hintX = header.left + header.width / 2.0f + buttonOffset;
    row.buttonSize = {buttonWidth, rowHeight(topGap)};
    return row;
}

GameScreenLayout::CoinRow GameScreenLayout::coinRow(const Header& header, float wordsY, float wordsHeight) const {
    const float headerGap = ((header.top - wordsY) - wordsHeight / 2.0f) / 2.0f;
    CoinRow row;
    row.y = header.top - headerGap;
    row.iconX = header.left + header.width / 2.0f + kCoinsOffsetX;
    row.iconHeight = rowHeight(headerGap);
    return row;
}

float GameScreenLayout::rowHeight(float gap) {
    return std::min(2.0f * gap, kControlRowHeight) - kRowTrim;
}

float GameScreenLayout::wordListFontSize(const std::function<bool(float size)>& fits, float scale) {
    // Sizes in half points from the least (step 0) to the full size (times `scale` with large
    // text); the list is measured only at the sizes a binary search needs, as it is refitted
    // after every found word.
    const auto sizeAt = [](int step) { return kLeastWordListFontSize + static_cast<float>(step) * kWordListFontStep; };
    const int fullStep = static_cast<int>((kWordListFontSize * scale - kLeastWordListFontSize) / kWordListFontStep);
    if (fits(sizeAt(fullStep))) {
        return sizeAt(fullStep);
    }
    // The least size stands even where nothing fits.
    int fitting = 0;
    int tooLarge = fullStep;
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        (fits(sizeAt(middle)) ? fitting : tooLarge) = middle;
    }
    fits(sizeAt(fitting));
    return sizeAt(fitting);
}
