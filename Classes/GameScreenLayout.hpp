#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <functional>

/// Where the game screen's parts lie on its visible area (points, origin bottom left, y up).
/// Portrait: the square grid across the width above the banner strip and the header over it:
/// the coin row at the top, the word list in the middle and the row of the restart button,
/// countdown and hint button just above the grid. Landscape (a visible area wider than tall):
/// the grid as tall as the visible height less the banner strip and a margin, at the right, and
/// the same header standing beside it on the left, from the banner strip to the top. Numbers
/// only; the screen makes the nodes.
class GameScreenLayout {
public:
    /// Points kept free below the grid (the banner strip).
    static constexpr float kBottomMargin = 28.0f;
    /// Share of the visible height kept at least for the header above the grid (coins, word
    /// list, countdown and buttons): on a 9:16 screen the full-width grid leaves exactly this,
    /// on squarer portrait screens the grid shrinks to leave it.
    static constexpr float kMinHeaderShare = 0.35f;
    /// Landscape: points kept free above and right of the grid and between it and the header
    /// (and left of the header).
    static constexpr float kLandscapeMargin = 4.0f;
    /// Landscape: share of the visible width kept at least for the header beside the grid.
    static constexpr float kMinLandscapeHeaderShare = 0.3f;
    /// Points kept free above and below the word list, for the rows of controls; also the cap
    /// of the buttons' and the coin's heights.
    static constexpr float kControlRowHeight = 20.0f;
    /// The word list's font size; a list too long for its space is set smaller, in half
    /// points, down to the least size.
    static constexpr float kWordListFontSize = 12.0f;
    static constexpr float kLeastWordListFontSize = 6.0f;
    static constexpr float kWordListFontStep = 0.5f;
    /// The restart and hint buttons are this wide, or a third of a narrower header.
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

    /// The part of the visible area the coin row, the word list and the control row share: over
    /// the grid in portrait, beside it in landscape.
    struct Header {
        float left = 0.0f;
        float width = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
    };

    /// The row between the header's bottom and the word list: the countdown in the middle, the
    /// restart button left and the hint button right of it, both buttons of one size.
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

    /// Whether the visible area is wider than tall, which puts the header beside the grid.
    [[nodiscard]] bool isLandscape() const;
    /// Portrait: as wide as the visible area, unless that leaves less than kMinHeaderShare of
    /// the height above it; then narrower, in the middle; its lower edge kBottomMargin above the
    /// bottom. Landscape: as tall as the visible height less kBottomMargin and kLandscapeMargin,
    /// unless that leaves the header less than kMinLandscapeHeaderShare of the width; kept
    /// kLandscapeMargin from the right edge and in the middle of the height it may take.
    [[nodiscard]] Grid grid() const;
    /// Portrait: the visible width from the grid's top to the top. Landscape: from
    /// kLandscapeMargin inside the left edge to kLandscapeMargin left of the grid, from the
    /// banner strip to the top.
    [[nodiscard]] Header header(const Grid& grid) const;
    /// The top of the visible area, where the header ends.
    [[nodiscard]] float top() const;
    /// The word list's centre: in the middle of the header. Its line width is the header's.
    [[nodiscard]] engine::Vec2 wordListPosition(const Header& header) const;
    [[nodiscard]] float wordListWidth(const Header& header) const;
    /// The height the word list may take: the header's, less a control row above and below.
    [[nodiscard]] float wordListRoom(const Header& header) const;
    /// The control row, in the middle of the gap between the header's bottom and the word list
    /// (centred at `wordsY`, `wordsHeight` tall); the buttons are as high as the gap less two
    /// points, at most kControlRowHeight less two.
    [[nodiscard]] ControlRow controlRow(const Header& header, float wordsY, float wordsHeight) const;
    /// The coin row, in the middle of the gap between the word list and the header's top,
    /// sized as the buttons are.
    [[nodiscard]] CoinRow coinRow(const Header& header, float wordsY, float wordsHeight) const;

    /// The largest word-list font size, from the least to the full one (times `scale`, large
    /// text) in half points, at which
    /// `fits` holds, found by a binary search (the list grows with its size); the least size
    /// when none fits. The last call of `fits` is made with the size returned.
    [[nodiscard]] static float wordListFontSize(const std::function<bool(float size)>& fits, float scale = 1.0f);

private:
    [[nodiscard]] static float rowHeight(float gap);
    [[nodiscard]] Grid portraitGrid() const;
    [[nodiscard]] Grid landscapeGrid() const;

    engine::Vec2 m_origin;
    engine::Size m_visible;
};
