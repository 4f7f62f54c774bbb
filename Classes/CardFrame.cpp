#include "CardFrame.hpp"

#include "engine/core/Vec2.hpp"
#include "engine/scene/DrawNode.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Points along each quarter circle of a corner.
constexpr std::size_t kCornerSteps = 6;
constexpr std::size_t kOutlinePoints = 4 * (kCornerSteps + 1);
constexpr float kHalfPi = 1.5707964f;

// A convex rounded rectangle from (x, y) to (x + width, y + height), counter-clockwise.
std::vector<engine::Vec2> roundedRect(float x, float y, float width, float height, float radius) {
    const float r = std::max(0.0f, std::min({radius, width / 2.0f, height / 2.0f}));
    // Corner centres, from the bottom right round to the bottom left; corner i's arc starts i - 1
    // quarter turns from the x axis.
    const engine::Vec2 centres[4] = {
        {x + width - r, y + r}, {x + width - r, y + height - r}, {x + r, y + height - r}, {x + r, y + r}};
    std::vector<engine::Vec2> points;
    points.reserve(kOutlinePoints);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const float start = static_cast<float>(corner) * kHalfPi - kHalfPi;
        for (std::size_t step = 0; step <= kCornerSteps; ++step) {
            const float angle = start + kHalfPi * static_cast<float>(step) / static_cast<float>(kCornerSteps);
            points.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
    return points;
}

} // namespace

std::unique_ptr<engine::DrawNode> CardFrame::make(engine::Size size) {
    auto node = engine::DrawNode::create();
    paint(*node, size);
    return node;
}

void CardFrame::paint(engine::DrawNode& node, engine::Size size) {
    node.clear();
    node.setContentSize(size);
    const float w = size.width;
    const float h = size.height;
    node.drawSolidPoly(roundedRect(0.0f, -kShadowDrop, w, h, kCornerRadius), kShadowColor);
    node.drawPolygon(roundedRect(0.0f, 0.0f, w, h, kCornerRadius), kFrameColor, 1.0f, kFrameEdgeColor);
    node.drawSolidPoly(roundedRect(kFrameWidth, kFrameWidth, w - 2.0f * kFrameWidth, h - 2.0f * kFrameWidth,
                                   kCornerRadius - kFrameWidth / 2.0f),
                       kFaceColor);
}
