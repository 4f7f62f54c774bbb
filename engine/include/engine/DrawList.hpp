#pragma once

#include "engine/Color.hpp"
#include "engine/Rect.hpp"
#include "engine/Size.hpp"
#include "engine/TextStyle.hpp"
#include "engine/Vec2.hpp"

#include <array>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {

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

/// A text to draw; the backend rasterises each distinct style once at its size on screen.
struct TextQuad {
    TextStyle style;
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

using DrawCommand = std::variant<TriangleBatch, SpriteQuad, TextQuad, RenderTargetPass, ClipPush, ClipPop>;

/// One frame, in drawing order, in scene points (the backend maps them through the view mapping
/// it was last handed). Render target passes come first in the frame they were queued.
struct DrawList {
    std::vector<DrawCommand> commands;
};

} // namespace engine
