#pragma once

#include "engine/AffineTransform.hpp"
#include "engine/Color.hpp"
#include "engine/Size.hpp"
#include "engine/TextStyle.hpp"
#include "engine/Vec2.hpp"

#include <optional>
#include <string>

namespace engine {

class DrawListBuilder;
class Texture;

/// What the text-showing widgets share: font naming, measuring and drawing a text block.
namespace widget_text {

/// The style's font file for a font name: a ".ttf" file stays, anything else is the system font.
[[nodiscard]] std::string fontFileFor(const std::string& fontName);
/// The text's size in points from the live director's backend; nullopt without a director.
[[nodiscard]] std::optional<Size> measure(const TextStyle& style);
/// A picture's size in points: its pixels over its own pixels per point, else the content scale.
[[nodiscard]] Size pictureSizeInPoints(const Texture& texture);
/// Appends the text laid in the rectangle (origin, size) of a node's space mapped by toScene.
void append(DrawListBuilder& out, const TextStyle& style, Color4B color, const AffineTransform& toScene, Vec2 origin,
            Size size);

} // namespace widget_text

} // namespace engine
