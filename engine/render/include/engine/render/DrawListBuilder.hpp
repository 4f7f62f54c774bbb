#pragma once

#include "engine/render/DrawList.hpp"

#include <cstddef>

namespace engine {

/// Fills a DrawList frame after frame, reusing the storage of earlier frames so a steady scene
/// allocates nothing. Each add returns a command slot to fill; slots keep their old contents'
/// capacity, so fill every field.
class DrawListBuilder {
public:
    /// Starts a frame: the list is emptied (logically).
    void begin(DrawList& list);
    /// Drops the slots of earlier frames that this frame did not use.
    void finish();

    /// A triangle batch with no vertices yet.
    TriangleBatch& addTriangles();
    SpriteQuad& addSprite();
    TextQuad& addText();
    RenderTargetPass& addRenderTargetPass();
    /// Clips what follows to `rect` (scene points) until the matching popClip.
    void pushClip(const Rect& rect);
    void popClip();
    /// What follows paints a cached layer's target until the matching endLayerPaint.
    LayerPaintBegin& beginLayerPaint();
    void endLayerPaint();
    LayerShow& addLayerShow();
    /// The number of commands added in this frame.
    [[nodiscard]] std::size_t getCommandCount() const;
    /// A command added in this frame, by its index.
    [[nodiscard]] const DrawCommand& getCommand(std::size_t index) const;

private:
    template <typename T>
    T& slot();

    DrawList* m_list = nullptr;
    std::size_t m_count = 0;
};

} // namespace engine
