#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/DrawList.hpp"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

/// The painter of the game screen's striped background texture: a texture cleared to one colour
/// and crossed by `stripes` parallelograms of the stripe colour, each half a period wide and
/// slanting down to the right at 45 degrees, the first starting one texture height left of the
/// texture. Texture coordinates: origin bottom left, y up, one unit per pixel.
class StripePainter {
public:
    /// Side of the square texture the game screen paints.
    static constexpr int kTextureSize = 512;
    /// Vertices one draw step may use (6 per stripe, so at most 16 stripes).
    static constexpr int kVertexCapacity = 100;

    /// 2, 4, 6 or 8 stripes for a random 32-bit value, by its two lowest bits.
    [[nodiscard]] static int stripeCountFor(unsigned int randomValue);

    StripePainter(engine::Color4F stripeColor, float textureWidth, float textureHeight, int stripes);

    /// The stripes as triangles, 6 vertices each; none (with a log line) for fewer than one
    /// stripe or more than the capacity holds.
    [[nodiscard]] std::vector<engine::ColoredVertex> vertices() const;
    /// Draws the stripes into the target being rendered.
    void draw(engine::CustomDrawContext& context) const;
    /// A sprite showing a new texture of the painter's size (truncated to whole pixels),
    /// cleared to `backgroundColor`, with `drawStep` queued to paint it when the next frame is
    /// drawn; nullptr, with a log line, when no render target can be made.
    [[nodiscard]] std::unique_ptr<engine::Sprite> paint(engine::Color4F backgroundColor,
                                                        const engine::CustomDrawStep& drawStep) const;

private:
    engine::Color4F m_stripeColor;
    float m_textureWidth;
    float m_textureHeight;
    int m_stripes;
};
