#pragma once

#include "engine/core/AffineTransform.hpp"
#include "engine/render/ViewMapping.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <vector>

namespace engine {

class Texture;

/// A node whose subtree is painted into a texture of its own and then shown in one copy, frame
/// after frame, until anything under it changes (a node's drawn properties, its children, a
/// text, a picture's sampling or a render target it shows being painted again); then it paints
/// again. It suits what stays put while other things move: a screen's backdrop, a board.
///
/// It covers its content rectangle (the window's design size, like a layer's, unless set) as it
/// lies upright in the frame; what its nodes draw outside that does not show. The copy is pixel
/// for pixel, so moving, scaling, turning or fading the layer (or an ancestor), or a new view,
/// paints it again. Where what it paints is opaque (a full-window picture at its bottom) it
/// shows exactly what drawing its nodes straight onto the frame shows; translucent pixels are
/// blended over what lies beneath as one picture, which may differ from blending each node by a
/// step of a colour channel. When the backend has no target to give it, its nodes are drawn
/// directly. Dumps show its children in its place: it changes how a screen is drawn, not what.
class CachedLayer : public Node {
public:
    [[nodiscard]] static std::unique_ptr<CachedLayer> create();

    CachedLayer();

    /// Takes the window's design size as content size.
    bool init() override;
    [[nodiscard]] const char* getTypeName() const override;
    /// Times the layer painted its texture.
    [[nodiscard]] unsigned getPaintCount() const;

protected:
    void visitVisible(DrawListBuilder& out, float opacity) override;

private:
    /// Frame pixels the layer covers: left, top (y down), width and height.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    /// A texture the last painting drew from, with its revision then.
    struct Shown {
        std::shared_ptr<Texture> texture;
        unsigned revision = 0;
    };

    [[nodiscard]] PixelRect pixelBounds(const ViewMapping& view) const;
    [[nodiscard]] bool needsPaint(const PixelRect& rect, const ViewMapping& view, float opacity) const;
    void paint(DrawListBuilder& out, const PixelRect& rect, const ViewMapping& view, float opacity);
    /// Remembers the textures the commands [first, last) of this frame draw from.
    void rememberTextures(const DrawListBuilder& out, std::size_t first, std::size_t last);

    std::shared_ptr<Texture> m_target;
    // What the last painting was made for.
    PixelRect m_paintedRect;
    ViewMapping m_paintedView;
    AffineTransform m_paintedToScene;
    float m_paintedOpacity = 0.0f;
    std::vector<Shown> m_shown;
    bool m_painted = false;
    unsigned m_paintCount = 0;
};

} // namespace engine
