#pragma once

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/DrawList.hpp"

#include <array>

namespace engine::draw {

/// `base` tinted by a node colour and faded by a displayed opacity 0..1.
Color4B tinted(Color4B base, Color3B tint, float opacity);
/// The content rectangle (0, 0, size) mapped to scene points: bottom-left, bottom-right,
/// top-right, top-left.
std::array<Vec2, 4> corners(const AffineTransform& toScene, Size size);
/// Two triangles over four corners given bottom-left, bottom-right, top-right, top-left.
void appendQuad(TriangleBatch& batch, const std::array<Vec2, 4>& quad, Color4B color);
/// The four corners of a line `width` wide from `from` to `to`; false when it has no area.
bool lineCorners(Vec2 from, Vec2 to, float width, std::array<Vec2, 4>& out);
/// A line drawn in a node's space, mapped to scene points.
void appendLine(TriangleBatch& batch, const AffineTransform& toScene, Vec2 from, Vec2 to, float width, Color4B color);

} // namespace engine::draw
