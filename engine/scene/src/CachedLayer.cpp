#include "engine/scene/CachedLayer.hpp"

#include "engine/render/Backend.hpp"
#include "engine/render/DrawListBuilder.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/TreeContext.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

namespace engine {

std::unique_ptr<CachedLayer> CachedLayer::create() {
    auto layer = std::make_unique<CachedLayer>();
    return layer->init() ? std::move(layer) : nullptr;
}

CachedLayer::CachedLayer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
}

bool CachedLayer::init() {
    const std::shared_ptr<TreeContext> context = getTreeContext("know the window size");
    setContentSize(context ? context->getWinSize() : View::kDefaultDesignSize);
    return Node::init();
}

const char* CachedLayer::getTypeName() const {
    return "CachedLayer";
}

unsigned CachedLayer::getPaintCount() const {
    return m_paintCount;
}

CachedLayer::PixelRect CachedLayer::pixelBounds(const ViewMapping& view) const {
    const Rect box = getNodeToWorldTransform().applyToRect(Rect{Vec2::Zero, getContentSize()});
    const float scale = view.scale;
    const float frameHeight = view.framePixels.height;
    // Every pixel the box touches, within the frame.
    const float left = std::max(0.0f, std::floor((box.getMinX() - view.visibleOrigin.x) * scale));
    const float right = std::min(view.framePixels.width, std::ceil((box.getMaxX() - view.visibleOrigin.x) * scale));
    const float top = std::max(0.0f, std::floor(frameHeight - (box.getMaxY() - view.visibleOrigin.y) * scale));
    const float bottom = std::min(frameHeight, std::ceil(frameHeight - (box.getMinY() - view.visibleOrigin.y) * scale));
    if (!(right > left) || !(bottom > top)) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}

bool CachedLayer::needsPaint(const PixelRect& rect, const ViewMapping& view, float opacity) const {
    if (!m_painted || hasDrawingChanged() || rect.x != m_paintedRect.x || rect.y != m_paintedRect.y ||
        view != m_paintedView || opacity != m_paintedOpacity || getNodeToWorldTransform() != m_paintedToScene) {
        return true;
    }
    return std::any_of(m_shown.begin(), m_shown.end(),
                       [](const Shown& shown) { return shown.texture->getRevision() != shown.revision; });
}

void CachedLayer::visitVisible(DrawListBuilder& out, float opacity) {
    const std::shared_ptr<TreeContext> context = getTreeContext("paint a cached layer");
    if (!context) {
        Node::visitVisible(out, opacity);
        return;
    }
    const ViewMapping& view = context->getViewMapping();
    const PixelRect rect = pixelBounds(view);
    if (rect.width == 0 || rect.height == 0) {
        // Nothing of it is on the frame; it paints again once it comes back.
        m_painted = false;
        return;
    }
    if (!m_target || m_target->getPixelWidth() != rect.width || m_target->getPixelHeight() != rect.height) {
        m_target = context->getBackend().createLayerTarget(rect.width, rect.height);
        m_painted = false;
    }
    if (!m_target) {
        Node::visitVisible(out, opacity);
        return;
    }
    if (needsPaint(rect, view, opacity)) {
        paint(out, rect, view, opacity);
    }
    LayerShow& show = out.addLayerShow();
    if (show.texture != m_target) {
        show.texture = m_target;
    }
    show.pixelX = rect.x;
    show.pixelY = rect.y;
}

void CachedLayer::paint(DrawListBuilder& out, const PixelRect& rect, const ViewMapping& view, float opacity) {
    LayerPaintBegin& begin = out.beginLayerPaint();
    if (begin.target != m_target) {
        begin.target = m_target;
    }
    begin.pixelX = rect.x;
    begin.pixelY = rect.y;
    const std::size_t first = out.getCommandCount();
    Node::visitVisible(out, opacity);
    rememberTextures(out, first, out.getCommandCount());
    out.endLayerPaint();
    m_paintedRect = rect;
    m_paintedView = view;
    m_paintedOpacity = opacity;
    m_paintedToScene = getNodeToWorldTransform();
    m_painted = true;
    ++m_paintCount;
}

void CachedLayer::rememberTextures(const DrawListBuilder& out, std::size_t first, std::size_t last) {
    m_shown.clear();
    for (std::size_t i = first; i < last; ++i) {
        const auto* quad = std::get_if<SpriteQuad>(&out.getCommand(i));
        if (quad == nullptr || !quad->texture) {
            continue;
        }
        const bool known = std::any_of(m_shown.begin(), m_shown.end(),
                                       [&quad](const Shown& shown) { return shown.texture == quad->texture; });
        if (!known) {
            m_shown.push_back({quad->texture, quad->texture->getRevision()});
        }
    }
}

} // namespace engine
