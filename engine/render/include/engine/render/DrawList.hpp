#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

class TextHandle;
class Texture;

struct ColoredVertex {
    Vec2 position;
    Color4B color;
};

struct TexturedVertex {
    Vec2 position;
    Color4B color;
    /// 0..1 across the texture, (0, 0) at its top-left pixel.
    Vec2 texCoord;
};

/// Triangles with per-vertex colours; every three vertices make one triangle.
struct TriangleBatch {
    std::vector<ColoredVertex> vertices;
};

/// A textured quad: corners bottom-left, bottom-right, top-right, top-left.
struct SpriteQuad {
    std::shared_ptr<Texture> texture;
    std::array<TexturedVertex, 4> corners;
};

/// A text to draw, through the handle the backend gave its node (which holds its raster in a
/// real backend); the backend rasterises each distinct style once at its size on screen.
struct TextQuad {
    std::shared_ptr<const TextHandle> handle;
    Color4B color;
    /// The label's content rectangle transformed to scene points: bottom-left, bottom-right,
    /// top-right, top-left.
    std::array<Vec2, 4> corners;
};

/// What a custom draw step may do while a render target is being painted. Positions are in the
/// target's pixels, origin at its bottom left, y up.
class CustomDrawContext {
public:
    virtual ~CustomDrawContext() = default;
    virtual void drawTriangles(const std::vector<ColoredVertex>& vertices) = 0;
};

using CustomDrawStep = std::function<void(CustomDrawContext&)>;

/// Paints a render target: clear it, then run the queued steps in order.
struct RenderTargetPass {
    std::shared_ptr<Texture> target;
    Color4F clearColor;
    std::vector<CustomDrawStep> steps;
};

/// Limits the commands after it to a rectangle of scene points (a list view's window onto its
/// items) until the matching ClipPop. Clips nest: inside another clip, only what both cover
/// shows.
struct ClipPush {
    Rect rect;
};

/// Ends the innermost ClipPush: the clip in force before it applies again.
struct ClipPop {};

/// Starts painting a cached layer's target: the commands up to the matching LayerPaintEnd draw
/// into `target` (cleared to transparent first) instead of the frame, as they would draw on the
/// frame with the target's top-left pixel at frame pixel (pixelX, pixelY), y down. Clips in force
/// outside do not limit the painting, only the LayerShow that follows.
struct LayerPaintBegin {
    std::shared_ptr<Texture> target;
    int pixelX = 0;
    int pixelY = 0;
};

/// Ends the innermost LayerPaintBegin: drawing goes where it went before.
struct LayerPaintEnd {};

/// Copies a cached layer's texture onto the frame pixel for pixel, its top-left at frame pixel
/// (pixelX, pixelY), y down, under the clip in force.
struct LayerShow {
    std::shared_ptr<Texture> texture;
    int pixelX = 0;
    int pixelY = 0;
};

using DrawCommand = std::variant<TriangleBatch, SpriteQuad, TextQuad, RenderTargetPass, ClipPush, ClipPop,
                                 LayerPaintBegin, LayerPaintEnd, LayerShow>;

/// One frame, in drawing order, in scene points (the backend maps them through the view mapping
/// it was last handed). Render target passes come first in the frame they were queued.
struct DrawList {
    std::vector<DrawCommand> commands;
};

} // namespace engine
