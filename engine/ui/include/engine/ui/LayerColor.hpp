#pragma once

#include "engine/core/Color.hpp"
#include "engine/ui/Layer.hpp"

#include <memory>

namespace engine {

/// A layer filled with one colour. `create()` / `init()` make it transparent (nothing drawn);
/// `create(color)` / `initWithColor` fill the window, `create(color, w, h)` a w x h rectangle.
class LayerColor : public Layer {
public:
    [[nodiscard]] static std::unique_ptr<LayerColor> create();
    [[nodiscard]] static std::unique_ptr<LayerColor> create(Color4B color);
    [[nodiscard]] static std::unique_ptr<LayerColor> create(Color4B color, float width, float height);

    LayerColor();

    bool init() override;
    bool initWithColor(Color4B color);
    bool initWithColor(Color4B color, float width, float height);
    [[nodiscard]] const char* getTypeName() const override;

    /// The fill, with its own alpha; drawn tinted by the node's colour and faded by its displayed
    /// opacity. Children are not faded by the fill's alpha.
    void setFillColor(Color4B color);
    [[nodiscard]] Color4B getFillColor() const;

protected:
    void draw(DrawListBuilder& out, const AffineTransform& toScene, float opacity) override;

private:
    Color4B m_fill{0, 0, 0, 0};
};

} // namespace engine
