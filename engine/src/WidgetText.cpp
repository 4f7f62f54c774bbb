#include "WidgetText.hpp"

#include "DrawHelpers.hpp"
#include "engine/Backend.hpp"
#include "engine/Director.hpp"
#include "engine/DrawListBuilder.hpp"
#include "engine/Texture.hpp"

namespace engine::widget_text {

std::string fontFileFor(const std::string& fontName) {
    constexpr std::size_t kSuffixLength = 4;
    const bool isTtf = fontName.size() > kSuffixLength &&
                       fontName.compare(fontName.size() - kSuffixLength, kSuffixLength, ".ttf") == 0;
    return isTtf ? fontName : std::string();
}

std::optional<Size> measure(const TextStyle& style) {
    Director* director = Director::getInstance();
    if (director == nullptr) {
        return std::nullopt;
    }
    return director->getBackend().measureText(style);
}

Size pictureSizeInPoints(const Texture& texture) {
    float pixelsPerPoint = texture.getPixelsPerPoint();
    if (pixelsPerPoint <= 0.0f) {
        const Director* director = Director::getInstance();
        pixelsPerPoint = director != nullptr ? director->getAssetPixelsPerPoint() : 1.0f;
    }
    return Size{static_cast<float>(texture.getPixelWidth()), static_cast<float>(texture.getPixelHeight())} /
           pixelsPerPoint;
}

void append(DrawListBuilder& out, const TextStyle& style, Color4B color, const AffineTransform& toScene, Vec2 origin,
            Size size) {
    if (style.text.empty() || color.a == 0 || size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    const AffineTransform shift{1.0f, 0.0f, 0.0f, 1.0f, origin.x, origin.y};
    TextQuad& text = out.addText();
    text.style = style;
    text.color = color;
    text.corners = draw::corners(toScene * shift, size);
}

} // namespace engine::widget_text
