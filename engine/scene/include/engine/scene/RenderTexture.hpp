#pragma once

#include "engine/core/Color.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <vector>

namespace engine {

class Sprite;
class Texture;

/// An off-screen texture painted by custom draw steps. Between beginWithClear and end, steps
/// are queued; end hands them to the director, and they run, in order, when the next frame is
/// drawn (before the scene). Positions in a step are the texture's own coordinates: 1 unit is 1
/// pixel and 1 point, origin bottom left, y up.
class RenderTexture : public Node {
public:
    /// A width x height target (both truncated to whole pixels); nullptr when the backend cannot
    /// make one.
    [[nodiscard]] static std::unique_ptr<RenderTexture> create(int width, int height);

    RenderTexture();

    bool initWithSize(int width, int height);
    [[nodiscard]] const char* getTypeName() const override;

    void beginWithClear(Color4F clearColor);
    /// Queues a step; outside begin/end it is logged and dropped.
    void addCustomCommand(CustomDrawStep step);
    void end();

    /// The target, shareable with sprites (Sprite::createWithTexture).
    [[nodiscard]] const std::shared_ptr<Texture>& getTexture() const;
    /// A sprite child showing the texture, made with the render texture.
    [[nodiscard]] Sprite* getSprite() const;

private:
    std::shared_ptr<Texture> m_texture;
    Sprite* m_sprite = nullptr;
    bool m_recording = false;
    Color4F m_clearColor;
    std::vector<CustomDrawStep> m_steps;
};

} // namespace engine
