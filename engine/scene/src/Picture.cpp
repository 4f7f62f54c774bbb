#include "engine/scene/Picture.hpp"

#include "engine/render/DrawHelpers.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/TreeContext.hpp"

#include <array>
#include <cstddef>

namespace engine::picture {

Size sizeInPoints(const Texture& texture, const TreeContext* context) {
    float pixelsPerPoint = texture.getPixelsPerPoint();
    if (pixelsPerPoint <= 0.0f) {
        pixelsPerPoint = context != nullptr ? context->getAssetPixelsPerPoint() : 1.0f;
    }
    return Size{static_cast<float>(texture.getPixelWidth()), static_cast<float>(texture.getPixelHeight())} /
           pixelsPerPoint;
}

void append(DrawListBuilder& out, const std::shared_ptr<Texture>& texture, const AffineTransform& toScene, Size size,
            Color3B tint, float opacity) {
    if (!texture) {
        return;
    }
    const Color4B color = draw::tinted(Color4B::White, tint, opacity);
    if (color.a == 0) {
        return;
    }
    const std::array<Vec2, 4> quad = draw::corners(toScene, size);
    // Texture rows run top-down, so the bottom-left corner samples (0, 1).
    static constexpr Vec2 kTexCoords[4] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    SpriteQuad& sprite = out.addSprite();
    sprite.texture = texture;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        sprite.corners[i] = TexturedVertex{quad[i], color, kTexCoords[i]};
    }
}

} // namespace engine::picture
