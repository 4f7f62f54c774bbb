#pragma once

#include "BandGeometry.hpp"
#include "GameScreenLayout.hpp"
#include "Theme.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {
class DrawNode;
class Label;
class Sprite;
} // namespace engine

/// Makes the nodes the game screen (GameSceneNew) is built of, each placed and scaled where
/// GameScreenLayout puts it: the background pictures, the grid, the word list, the letters, the
/// countdown, the buttons, the coin balance, the hint tile and the selection bands. The screen
/// adds them and keeps what it points at; nothing here holds a node. Each place* call puts a
/// part made here where a layout wants it, so the screen can lay it out again after a turn; the
/// make* calls place what they make the same way.
class GameScreenParts {
public:
    /// Width in points of the grid's lines (and of the bands' outlines).
    static constexpr float kGridLineWidth = 2.0f;
    /// The hint button's picture once the balance has been found too low.
    static constexpr const char* kGetMoreHintsImage = "get_more_hints.png";
    /// The word list's text before the words are set.
    static constexpr const char* kAllWordsPlaceholder = "All Words";
    /// A drag's band, and the bands of words found before the puzzle was saved.
    static constexpr engine::Color4F kBandColor{1.0f, 0.0f, 0.0f, 0.5f};
    static constexpr engine::Color4F kRestoredBandColor{22.0f / 255.0f, 246.0f / 255.0f, 222.0f / 255.0f, 0.5f};

    /// The picture filling the visible area, and the one over its top 40 %.
    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeBackground(engine::Vec2 origin, engine::Size visible);
    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeTopBackground(engine::Vec2 origin, engine::Size visible);
    static void placeBackground(engine::Sprite& full, engine::Vec2 origin, engine::Size visible);
    static void placeTopBackground(engine::Sprite& top, engine::Vec2 origin, engine::Size visible);
    /// The grid's backdrop (white, or the theme's) and its lines: `lines` + 1 each way, on the
    /// edges of its `lines` cells a side, so the grid is framed on all four sides.
    [[nodiscard]] static std::unique_ptr<engine::DrawNode> makeGrid(const GameScreenLayout::Grid& grid, int lines,
                                                                    const Theme& theme);
    /// Draws the grid anew in `node`, as makeGrid does.
    static void drawGrid(engine::DrawNode& node, const GameScreenLayout::Grid& grid, int lines, const Theme& theme);
    /// The word list, "All Words" until the words are set, wrapped at the header's width.
    [[nodiscard]] static std::unique_ptr<engine::Label> makeWordList(const GameScreenLayout& layout,
                                                                     const GameScreenLayout::Header& header);
    static void placeWordList(engine::Label& words, const GameScreenLayout& layout,
                              const GameScreenLayout::Header& header);
    /// The letters' font size: the platform's default, unless the widest letter would not fit
    /// a cell of `cellSize` points; then all letters shrink alike. With `asLargeAsFits` (large
    /// text) as large as the cell takes the widest letter, across and up.
    [[nodiscard]] static float letterFontSize(float cellSize, bool asLargeAsFits = false);
    /// One letter in the theme's colour (black in the game's own look) centred at `centre`.
    [[nodiscard]] static std::unique_ptr<engine::Label> makeLetter(const std::string& letter, float fontSize,
                                                                   engine::Vec2 centre, const Theme& theme);
    static void placeLetter(engine::Label& letter, float fontSize, engine::Vec2 centre);
    /// The countdown, empty until its first second; at `textScale` times the default size as far
    /// as the widest time stays clear of the buttons beside it.
    [[nodiscard]] static std::unique_ptr<engine::Label> makeTimer(const GameScreenLayout::ControlRow& row,
                                                                  float textScale = 1.0f);
    static void placeTimer(engine::Label& timer, const GameScreenLayout::ControlRow& row, float textScale = 1.0f);
    /// The hint button: "use_hints.png", or kGetMoreHintsImage when a hint cannot be bought.
    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeHintButton(bool canBuyHint,
                                                                        const GameScreenLayout::ControlRow& row);
    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeRestartButton(const GameScreenLayout::ControlRow& row);
    /// Scales a button (whatever picture it shows) to the row's button size, at (x, the row's
    /// height).
    static void placeButton(engine::Sprite& button, const GameScreenLayout::ControlRow& row, float x);
    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeCoinsIcon(const GameScreenLayout::CoinRow& row);
    static void placeCoinsIcon(engine::Sprite& icon, const GameScreenLayout::CoinRow& row);
    /// The balance, at the coin's scale (and `textScale` times its text), ending just left of
    /// `icon` however many digits it has.
    [[nodiscard]] static std::unique_ptr<engine::Label> makeCoinsLabel(int balance, const engine::Sprite& icon,
                                                                       const GameScreenLayout::CoinRow& row,
                                                                       float textScale = 1.0f);
    static void placeCoinsLabel(engine::Label& coins, const engine::Sprite& icon, const GameScreenLayout::CoinRow& row);
    /// The half see-through tile that marks a hint's letter, one cell of `cellSize` at `place`.
    [[nodiscard]] static std::unique_ptr<engine::Sprite> makeHintTile(float cellSize, engine::Vec2 place);
    static void placeHintTile(engine::Sprite& tile, float cellSize, engine::Vec2 place);
    /// Where a button of the control row takes touches: its bounds (in the screen's space),
    /// grown about their middle to a finger's size (ScreenAccess::kMinimumTarget) each way.
    [[nodiscard]] static engine::Rect touchArea(const engine::Sprite& button);
    /// An empty node for a band.
    [[nodiscard]] static std::unique_ptr<engine::DrawNode> makeBand();
    /// Fills the band p1, p2, p4, p3 with `fill` and outlines it in grey.
    static void paintBand(engine::DrawNode& band, const BandGeometry::Corners& corners, engine::Color4F fill);
    /// How a band is drawn: fill, outline colour and width, and whether the outline is dashed.
    struct BandStyle {
        engine::Color4F fill;
        engine::Color4F outline;
        float outlineWidth = kGridLineWidth;
        bool dashed = false;
    };
    /// The band of the drag in progress, of the `index`-th word found, and of the `index`-th word
    /// found before the puzzle was saved, in `theme`.
    [[nodiscard]] static BandStyle selectionStyle(const Theme& theme);
    [[nodiscard]] static BandStyle foundStyle(const Theme& theme, std::size_t index);
    [[nodiscard]] static BandStyle restoredStyle(const Theme& theme, std::size_t index);
    /// Fills the band p1, p2, p4, p3 and outlines it as `style` says.
    static void paintBand(engine::DrawNode& band, const BandGeometry::Corners& corners, const BandStyle& style);
};
