#include "engine/ui/LayerColor.hpp"

#include "engine/render/DrawHelpers.hpp"
#include "engine/render/DrawListBuilder.hpp"

namespace engine {

std::unique_ptr<LayerColor> LayerColor::create() {
    auto layer = std::make_unique<LayerColor>();
    return layer->init() ? std::move(layer) : nullptr;
}

std::unique_ptr<LayerColor> LayerColor::create(Color4B color) {
    auto layer = std::make_unique<LayerColor>();
    return layer->initWithColor(color) ? std::move(layer) : nullptr;
}

std::unique_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = std::make_unique<LayerColor>();
    return layer->initWithColor(color, width, height) ? std::move(layer) : nullptr;
}

LayerColor::LayerColor() = default;

bool LayerColor::init() {
    return initWithColor(Color4B{0, 0, 0, 0});
}

bool LayerColor::initWithColor(Color4B color) {
    if (!Layer::init()) {
        return false;
    }
    m_fill = color;
    return true;
}

bool LayerColor::initWithColor(Color4B color, float width, float height) {
    if (!initWithColor(color)) {
        return false;
    }
    setContentSize({width, height});
    return true;
}

const char* LayerColor::getTypeName() const {
    return "LayerColor";
}
void LayerColor::setFillColor(Color4B color) {
    if (color != m_fill) {
        m_fill = color;
        markDrawingChanged();
    }
}
Color4B LayerColor::getFillColor() const {
    return m_fill;
}

void LayerColor::draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) {
    const Color4B color = draw::tinted(m_fill, getColor(), opacity);
    if (color.a == 0) {
        return;
    }
    draw::appendQuad(out.addTriangles(), draw::corners(toScene, getContentSize()), color);
}

} // namespace engine
