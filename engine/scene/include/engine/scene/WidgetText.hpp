#pragma once

#include "engine/core/AffineTransform.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/TextStyle.hpp"

#include <memory>
#include <string>

namespace engine {

class Backend;
class DrawListBuilder;
class TextHandle;

/// The text block the text-showing nodes share (Label, Text, a button's title): its style, the
/// backend's handle to the style as measured (and rasterised, by a real backend), and drawing
/// it. The handle is asked for again only when the style changed since the last one (or the
/// measurement was forgotten, as when the view's scale changes); frames draw through it.
class WidgetText {
public:
    /// The style's font file for a font name: a ".ttf" file stays, anything else is the system
    /// font ("").
    [[nodiscard]] static std::string fontFileFor(const std::string& fontName);

    [[nodiscard]] const TextStyle& style() const;
    /// Each setter that changes the style makes the next measure() measure again.
    void setText(const std::string& text);
    void setFontFile(const std::string& fontFile);
    void setFontSize(float fontSize);
    /// In points; 0 (or less) for no wrapping.
    void setWrapWidth(float wrapWidth);
    void setAlignment(TextAlignment alignment);

    /// Measures the style through `backend` unless it is measured as it is. False when it is not
    /// measured and there is no backend.
    bool measure(Backend* backend);
    /// Makes the next measure() measure again (the view's scale changed, say).
    void forgetMeasurement();
    /// Whether the style is measured as it is now.
    [[nodiscard]] bool isMeasured() const;
    /// The measurement, in points (zero while unmeasured).
    [[nodiscard]] Size getMeasuredSize() const;
    /// The backend's handle to the style as measured; nullptr until measured, and again after any
    /// change of the style or forgetMeasurement().
    [[nodiscard]] const std::shared_ptr<const TextHandle>& getHandle() const;
    /// The box a text node takes: the wrap width when the text wraps, else the measured width;
    /// `fixedHeight` when positive, else the measured height.
    [[nodiscard]] Size boxSize(float fixedHeight) const;

    /// Appends the text laid in the rectangle (origin, size) of a node's space mapped by toScene;
    /// nothing for an empty or unmeasured text, a transparent colour or an empty rectangle.
    void append(DrawListBuilder& out, Color4B color, const AffineTransform& toScene, Vec2 origin, Size size) const;

private:
    TextStyle m_style;
    // Dropped by every change of the style: comparing whole styles each frame would cost more.
    std::shared_ptr<const TextHandle> m_handle;
};

} // namespace engine
