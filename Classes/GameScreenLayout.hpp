#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <functional>

/// Where the game screen's parts lie on its visible area (points, origin bottom left, y up):
/// the square grid above the banner strip, the word list in the middle between the grid and the
/// top of the visible area, the row of the restart button, countdown and hint button between
/// the grid and the list, and the coin row between the list and the top. Numbers only; the
/// screen makes the nodes.
class GameScreenLayout {
public:
    /// Points kept free below the grid (the banner strip).
    static constexpr float kBottomMargin = 28.0f;
    /// Share of the visible height kept at least for the header above the grid (coins, word
    /// list, countdown and buttons): on a 9:16 screen the full-width grid leaves exactly this,
    /// on squarer or landscape screens the grid shrinks to leave it.
    static constexpr float kMinHeaderShare = 0.35f;
    /// Points kept free above and below the word list, for the rows of controls; also the cap
    /// of the buttons' and the coin's heights.
    static constexpr float kControlRowHeight = 20.0f;
    /// The word list's font size; a list too long for its space is set smaller, in half
    /// points, down to the least size.
    static constexpr float kWordListFontSize = 12.0f;
    static constexpr float kLeastWordListFontSize = 6.0f;
    static constexpr float kWordListFontStep = 0.5f;
    /// The restart and hint buttons are this wide, or a third of a narrower visible width.
    static constexpr float kButtonWidth = 60.0f;
    static constexpr float kCoinsIconWidth = 20.0f;
    /// Between the coin balance's last digit and the coin.
    static constexpr float kCoinsLabelGap = 2.0f;

    /// The grid's side and corners: left-bottom, right-bottom, left-top, right-top.
    struct Grid {
        float gridWidth = 0.0f;
        engine::Vec2 lbPoint;
        engine::Vec2 rbPoint;
        engine::Vec2 ltPoint;
        engine::Vec2 rtPoint;
    };

    /// The row between the grid and the word list: the countdown in the middle, the restart
    /// button left and the hint button right of it, both buttons of one size.
    struct ControlRow {
        float y = 0.0f;
        float timerX = 0.0f;
        float restartX = 0.0f;
        float hintX = 0.0f;
        engine::Size buttonSize;
    };

    /// The row between the word list and the top: the coin, and its height (its width is
    /// kCoinsIconWidth); the balance ends kCoinsLabelGap left of the coin.
    struct CoinRow {
        float y = 0.0f;
        float iconX = 0.0f;
        float iconHeight = 0.0f;
    };

    GameScreenLayout(engine::Vec2 visibleOrigin, engine::Size visibleSize);

    /// As wide as the visible area, unless that leaves less than kMinHeaderShare of the height
    /// above it; then narrower, in the middle. Its lower edge is kBottomMargin above the bottom.
    [[nodiscard]] Grid grid() const;
    /// The top of the visible area, where the header ends.
    [[nodiscard]] float top() const;
    /// The word list's centre: in the middle of the visible width, half way between the grid
    /// top and the top. Its line width is the visible width.
    [[nodiscard]] engine::Vec2 wordListPosition(float gridTop) const;
    [[nodiscard]] float wordListWidth() const;
    /// The height the word list may take: between the grid top and the top, less a control
    /// row above and below.
    [[nodiscard]] float wordListRoom(float gridTop) const;
    /// The control row, in the middle of the gap between the grid top and the word list
    /// (centred at `wordsY`, `wordsHeight` tall); the buttons are as high as the gap less two
    /// points, at most kControlRowHeight less two.
    [[nodiscard]] ControlRow controlRow(float gridTop, float wordsY, float wordsHeight) const;
    /// The coin row, in the middle of the gap between the word list and the top, sized as the
    /// buttons are.
    [[nodiscard]] CoinRow coinRow(float wordsY, float wordsHeight) const;

    /// The largest word-list font size, from the least to the full one (times `scale`, large
    /// text) in half points, at which
    /// `fits` holds, found by a binary search (the list grows with its size); the least size
    /// when none fits. The last call of `fits` is made with the size returned.
    [[nodiscard]] static float wordListFontSize(const std::function<bool(float size)>& fits, float scale = 1.0f);

private:
    [[nodiscard]] static float rowHeight(float gap);

    engine::Vec2 m_origin;
    engine::Size m_visible;
};
