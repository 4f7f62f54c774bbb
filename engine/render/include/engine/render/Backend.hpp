#pragma once

#include "engine/core/Size.hpp"

#include <memory>
#include <string>

namespace engine {

class TextHandle;
class Texture;
struct DrawList;
struct TextStyle;
struct ViewMapping;

/// What the engine needs from a drawing backend (the platform's renderer in the game, a
/// null one in tests).
class Backend {
public:
    virtual ~Backend() = default;

    /// Loads a picture under the asset root once and shares it; nullptr and one log line when
    /// it is missing or unreadable.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& file) = 0;
    /// An off-screen target of the given pixel size, cleared to transparent, for the game to
    /// paint (a render texture).
    virtual std::shared_ptr<Texture> createRenderTarget(int pixelWidth, int pixelHeight) = 0;
    /// An off-screen target of the given pixel size for a cached layer's picture of its nodes,
    /// painted and shown through the draw list's layer commands; nullptr when none can be made
    /// (the layer then draws its nodes directly).
    virtual std::shared_ptr<Texture> createLayerTarget(int pixelWidth, int pixelHeight) = 0;
    /// The text measured at the current view mapping's scale (and rasterised there by a real
    /// backend), as the handle that nodes keep and draw lists carry; never nullptr.
    virtual std::shared_ptr<const TextHandle> prepareText(const TextStyle& style) = 0;
    /// The size in points that the text takes when drawn at the current view mapping's scale:
    /// that of prepareText(style).
    [[nodiscard]] Size measureText(const TextStyle& style);
    /// Draws one frame through the current view mapping.
    virtual void render(const DrawList& list) = 0;
    /// Whether the frame just rendered drew something from a stand-in while its size changed (a
    /// pulsing text from a nearby size): the next frame is then drawn even if nothing changes,
    /// so what stays at its size is drawn exactly.
    [[nodiscard]] virtual bool wantsAnotherFrame() const { return false; }
    /// The mapping from scene points to frame pixels that measuring and drawing use from now
    /// on. Only the director calls it: when it is made, and whenever its view's mapping changes.
    virtual void setViewMapping(const ViewMapping& mapping) = 0;
};

} // namespace engine
