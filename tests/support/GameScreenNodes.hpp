#pragma once

#include "engine/core/Rect.hpp"
#include "engine/core/Vec2.hpp"

#include <string>
#include <vector>

class GameSceneNew;

namespace engine {
class DrawNode;
class Label;
class Node;
class Sprite;
} // namespace engine

/// The nodes of a game screen, found in its tree by their kind, picture and order, as the
/// driver's dump shows them: the striped background first, then the board layer (the two
/// background pictures, the grid, the bands of words found before the puzzle was saved, the word
/// list and the letters column by column), then the countdown, the hint and restart buttons, the
/// coin and its balance, and on top the bands of the drags, the hint tile and any popup. Read
/// afresh on every call, so it follows the screen as it changes.
class GameScreenNodes {
public:
    explicit GameScreenNodes(const GameSceneNew& game);

    [[nodiscard]] engine::Sprite* stripedBackground() const;
    /// The grid's backdrop and lines.
    [[nodiscard]] engine::DrawNode* grid() const;
    /// The grid's corners as its backdrop has them: left-bottom, right-bottom, right-top,
    /// left-top; none without a grid.
    [[nodiscard]] std::vector<engine::Vec2> gridCorners() const;
    /// The grid's square in the screen's space, from its backdrop.
    [[nodiscard]] engine::Rect gridSquare() const;
    /// The bands of the words found before the puzzle was saved, in the record's order.
    [[nodiscard]] std::vector<engine::DrawNode*> restoredBands() const;
    [[nodiscard]] engine::Label* wordList() const;
    /// The letter label of cell (x, y), or nullptr outside the puzzle.
    [[nodiscard]] engine::Label* letter(int x, int y) const;
    [[nodiscard]] engine::Label* timer() const;
    [[nodiscard]] engine::Sprite* hintButton() const;
    [[nodiscard]] engine::Sprite* restartButton() const;
    [[nodiscard]] engine::Sprite* coinsIcon() const;
    [[nodiscard]] engine::Label* coins() const;
    /// The tile marking a hint's letter, or nullptr while none shows.
    [[nodiscard]] engine::Sprite* hintTile() const;
    /// One band per accepted drag, newest last.
    [[nodiscard]] std::vector<engine::DrawNode*> bands() const;

private:
    [[nodiscard]] const engine::Node* board() const;
    [[nodiscard]] std::vector<engine::Label*> boardLabels() const;
    [[nodiscard]] std::vector<engine::Label*> screenLabels() const;
    /// The screen's own sprite showing one of `images`, or nullptr.
    [[nodiscard]] engine::Sprite* screenSprite(const std::vector<std::string>& images) const;

    const GameSceneNew& m_game;
};
