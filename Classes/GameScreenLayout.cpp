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

GameScreenLayout::Grid GameScreenLayout::grid() const {
    Grid grid;
    grid.gridWidth = std::min(m_visible.width, m_visible.height - kBottomMargin - kMinHeaderShare * m_visible.height);
    grid.lbPoint = {m_origin.x + (m_visible.width - grid.gridWidth) / 2.0f, m_origin.y + kBottomMargin};
    grid.rbPoint = {grid.lbPoint.x + grid.gridWidth, grid.lbPoint.y};
    grid.ltPoint = {grid.lbPoint.x, grid.lbPoint.y + grid.gridWidth};
    grid.rtPoint = {grid.lbPoint.x + grid.gridWidth, grid.lbPoint.y + grid.gridWidth};
    return grid;
}

float GameScreenLayout::top() const {
    return m_origin.y + m_visible.height;
}

engine::Vec2 GameScreenLayout::wordListPosition(float gridTop) const {
    return {m_origin.x + m_visible.width / 2.0f, gridTop + (top() - gridTop) / 2.0f};
}

float GameScreenLayout::wordListWidth() const {
    return m_visible.width;
}

float GameScreenLayout::wordListRoom(float gridTop) const {
    return top() - gridTop - 2.0f * kControlRowHeight;
}

GameScreenLayout::ControlRow GameScreenLayout::controlRow(float gridTop, float wordsY, float wordsHeight) const {
    const float topGap = ((wordsY - wordsHeight / 2.0f) - gridTop) / 2.0f;
    // Narrow screens shrink the buttons, so they end at the visible edges as on a 9:16 phone.
    const float buttonWidth = std::min(kButtonWidth, m_visible.width / 3.0f);
    const float buttonOffset = m_visible.width / 4.0f + buttonWidth / 4.0f;
    ControlRow row;
    row.y = gridTop + topGap;
    row.timerX = m_origin.x + m_visible.width / 2.0f;
    row.restartX = m_origin.x + m_visible.width / 2.0f - buttonOffset;
    row.hintX = m_origin.x + m_visible.width / 2.0f + buttonOffset;
    row.buttonSize = {buttonWidth, rowHeight(topGap)};
    return row;
}

GameScreenLayout::CoinRow GameScreenLayout::coinRow(float wordsY, float wordsHeight) const {
    const float headerGap = ((top() - wordsY) - wordsHeight / 2.0f) / 2.0f;
    CoinRow row;
    row.y = top() - headerGap;
    row.iconX = m_origin.x + m_visible.width / 2.0f + kCoinsOffsetX;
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
