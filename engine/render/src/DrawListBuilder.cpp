#include "engine/render/DrawListBuilder.hpp"

namespace engine {

void DrawListBuilder::begin(DrawList& list) {
    m_list = &list;
    m_count = 0;
}

void DrawListBuilder::finish() {
    if (m_list == nullptr) {
        return;
    }
    auto& commands = m_list->commands;
    if (m_count < commands.size()) {
        commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(m_count), commands.end());
    }
}

template <typename T>
T& DrawListBuilder::slot() {
    auto& commands = m_list->commands;
    if (m_count < commands.size()) {
        DrawCommand& command = commands[m_count++];
        // Same kind as last frame: keep its storage (strings, vectors) for reuse.
        if (!std::holds_alternative<T>(command)) {
            command.emplace<T>();
        }
        return std::get<T>(command);
    }
    ++m_count;
    return std::get<T>(commands.emplace_back(std::in_place_type<T>));
}

TriangleBatch& DrawListBuilder::addTriangles() {
    auto& batch = slot<TriangleBatch>();
    batch.vertices.clear();
    return batch;
}

SpriteQuad& DrawListBuilder::addSprite() {
    return slot<SpriteQuad>();
}
TextQuad& DrawListBuilder::addText() {
    return slot<TextQuad>();
}

RenderTargetPass& DrawListBuilder::addRenderTargetPass() {
    auto& pass = slot<RenderTargetPass>();
    pass.steps.clear();
    return pass;
}

void DrawListBuilder::pushClip(const Rect& rect) {
    slot<ClipPush>().rect = rect;
}

void DrawListBuilder::popClip() {
    slot<ClipPop>();
}

LayerPaintBegin& DrawListBuilder::beginLayerPaint() {
    return slot<LayerPaintBegin>();
}

void DrawListBuilder::endLayerPaint() {
    slot<LayerPaintEnd>();
}

LayerShow& DrawListBuilder::addLayerShow() {
    return slot<LayerShow>();
}

const DrawCommand& DrawListBuilder::getCommand(std::size_t index) const {
    return m_list->commands.at(index);
}

std::size_t DrawListBuilder::getCommandCount() const {
    return m_count;
}

} // namespace engine
