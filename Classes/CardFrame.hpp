#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Size.hpp"

#include <memory>

namespace engine {
class DrawNode;
}

/// The look of the game's cards, drawn at any size from shapes rather than stretched from a
/// picture: a cream face in a deep indigo frame with rounded corners and a soft shadow below,
/// as the popups' framed picture has it. The frame keeps its width and its corners their
/// radius at every size, where the popup's picture would be squeezed out of shape.
class CardFrame {
public:
    /// Width of the indigo frame, in points.
    static constexpr float kFrameWidth = 3.0f;
    /// Radius of the frame's outer corners, in points.
    static constexpr float kCornerRadius = 7.0f;
    /// How far the shadow lies below the card, in points.
    static constexpr float kShadowDrop = 2.0f;

    static constexpr engine::Color4F kFaceColor{1.0f, 247.0f / 255.0f, 232.0f / 255.0f, 1.0f};
    static constexpr engine::Color4F kFrameColor{77.0f / 255.0f, 95.0f / 255.0f, 184.0f / 255.0f, 1.0f};
    static constexpr engine::Color4F kFrameEdgeColor{47.0f / 255.0f, 59.0f / 255.0f, 127.0f / 255.0f, 1.0f};
    static constexpr engine::Color4F kShadowColor{16.0f / 255.0f, 20.0f / 255.0f, 58.0f / 255.0f, 0.35f};
    /// Text on the face: the title in the frame's indigo, the body nearly black.
    static constexpr engine::Color4B kTitleColor{47, 59, 127, 255};
    static constexpr engine::Color4B kBodyColor{34, 30, 40, 255};

    /// A node showing a card of `size` points, its bottom-left corner at the node's origin.
    [[nodiscard]] static std::unique_ptr<engine::DrawNode> make(engine::Size size);
    /// Draws the card of `size` into `node` (after clearing it).
    static void paint(engine::DrawNode& node, engine::Size size);
};
