#include "GameScreenNodes.hpp"

#include "GameSceneNew.hpp"
#include "engine/scene/CachedLayer.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>

namespace {

// The children of `parent` of type T, in drawing order.
template <typename T>
std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    if (parent == nullptr) {
        return found;
    }
    for (const auto& child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child.get())) {
            found.push_back(typed);
        }
    }
    return found;
}

} // namespace

GameScreenNodes::GameScreenNodes(const GameSceneNew& game) : m_game(game) {}

engine::Sprite* GameScreenNodes::stripedBackground() const {
    const auto& children = m_game.getChildren();
    return children.empty() ? nullptr : dynamic_cast<engine::Sprite*>(children.front().get());
}

const engine::Node* GameScreenNodes::board() const {
    const std::vector<engine::CachedLayer*> layers = childrenOf<engine::CachedLayer>(&m_game);
    return layers.empty() ? nullptr : layers.front();
}

engine::DrawNode* GameScreenNodes::grid() const {
    const std::vector<engine::DrawNode*> nodes = childrenOf<engine::DrawNode>(board());
    return nodes.empty() ? nullptr : nodes.front();
}

std::vector<engine::Vec2> GameScreenNodes::gridCorners() const {
    const engine::DrawNode* node = grid();
    if (node == nullptr || node->getPolygons().empty()) {
        return {};
    }
    return node->getPolygons().front().points;
}

engine::Rect GameScreenNodes::gridSquare() const {
    const std::vector<engine::Vec2> corners = gridCorners();
    if (corners.size() < 3) {
        return {};
    }
    return {corners[0], {corners[2].x - corners[0].x, corners[2].y - corners[0].y}};
}

std::vector<engine::DrawNode*> GameScreenNodes::restoredBands() const {
    std::vector<engine::DrawNode*> nodes = childrenOf<engine::DrawNode>(board());
    if (!nodes.empty()) {
        nodes.erase(nodes.begin());
    }
    return nodes;
}

std::vector<engine::Label*> GameScreenNodes::boardLabels() const {
    return childrenOf<engine::Label>(board());
}

engine::Label* GameScreenNodes::wordList() const {
    const std::vector<engine::Label*> labels = boardLabels();
    return labels.empty() ? nullptr : labels.front();
}

engine::Label* GameScreenNodes::letter(int x, int y) const {
    const int cells = m_game.getPuzzle().cellsPerSide();
    const std::vector<engine::Label*> labels = boardLabels();
    if (x < 0 || y < 0 || x >= cells || y >= cells) {
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(1 + x * cells + y);
    return index < labels.size() ? labels[index] : nullptr;
}

std::vector<engine::Label*> GameScreenNodes::screenLabels() const {
    return childrenOf<engine::Label>(&m_game);
}

engine::Label* GameScreenNodes::timer() const {
    const std::vector<engine::Label*> labels = screenLabels();
    return labels.empty() ? nullptr : labels.front();
}

engine::Label* GameScreenNodes::coins() const {
    const std::vector<engine::Label*> labels = screenLabels();
    return labels.size() < 2 ? nullptr : labels[1];
}

engine::Sprite* GameScreenNodes::screenSprite(const std::vector<std::string>& images) const {
    for (engine::Sprite* sprite : childrenOf<engine::Sprite>(&m_game)) {
        if (std::find(images.begin(), images.end(), sprite->getFileName()) != images.end()) {
            return sprite;
        }
    }
    return nullptr;
}

engine::Sprite* GameScreenNodes::hintButton() const {
    return screenSprite({"use_hints.png", "get_more_hints.png"});
}

engine::Sprite* GameScreenNodes::restartButton() const {
    return screenSprite({"restart_icon.png"});
}

engine::Sprite* GameScreenNodes::coinsIcon() const {
    return screenSprite({"coins_icon.png"});
}

engine::Sprite* GameScreenNodes::hintTile() const {
    return screenSprite({"word_tile_1.png"});
}

std::vector<engine::DrawNode*> GameScreenNodes::bands() const {
    return childrenOf<engine::DrawNode>(&m_game);
}
