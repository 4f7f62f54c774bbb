#pragma once

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Size.hpp"

#include <memory>

namespace engine {

class DrawListBuilder;
class Texture;
class TreeContext;

/// What the picture-showing nodes share (Sprite, Button): a picture's size in points and its
/// textured quad.
namespace picture {

/// The picture's size in points: its pixels over its own pixels per point (a render target's),
/// else over the pixels per point of `context`'s pictures (1 without one).
[[nodiscard]] Size sizeInPoints(const Texture& texture, const TreeContext* context);
/// Appends the picture stretched over the content rectangle (0, 0, size) of a node mapped by
/// toScene, tinted and faded; nothing once fully faded.
void append(DrawListBuilder& out, const std::shared_ptr<Texture>& texture, const AffineTransform& toScene, Size size,
            Color3B tint, float opacity);

} // namespace picture

} // namespace engine
