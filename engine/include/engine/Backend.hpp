#pragma once

#include "engine/Size.hpp"

#include <memory>
#include <string>

namespace engine {

class Texture;
struct DrawList;
struct TextStyle;
struct ViewMapping;

/// What the engine core needs from a drawing backend (the platform's renderer in the game, a
/// null one in tests).
class Backend {
public:
    virtual ~Backend() = default;

    /// Loads a picture under the asset root once and shares it; nullptr and one log line when
    /// it is missing or unreadable.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& file) = 0;
    /// An off-screen target of the given pixel size, cleared to transparent.
    virtual std::shared_ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) = 0;
    /// The size in points that the text takes when drawn at the current view mapping's scale.
    virtual Size measureText(const TextStyle& style) = 0;
    /// Draws one frame through the current view mapping.
    virtual void render(const DrawList& list) = 0;
    /// The mapping from scene points to frame pixels that measuring and drawing use from now
    /// on. Only the director calls it: when it is made, and whenever its view's mapping changes.
    virtual void setViewMapping(const ViewMapping& mapping) = 0;
};

} // namespace engine
