#pragma once

#include "engine/AffineTransform.hpp"
#include "engine/Color.hpp"
#include "engine/Size.hpp"
#include "engine/TextStyle.hpp"
#include "engine/Vec2.hpp"

#include <string>

namespace engine {

class Backend;
class DrawListBuilder;

/// The text block the text-showing nodes share (Label, Text, a button's title): its style, the
/// style's measurement, and drawing it. Measuring may rasterise glyphs in a real backend, so it
/// is redone only when the style changed since the last one (or the measurement was forgotten).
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
    /// The last measurement, in points (zero before the first).
    [[nodiscard]] Size getMeasuredSize() const;
    /// The box a text node takes: the wrap width when the text wraps, else the measured width;
    /// `fixedHeight` when positive, else the measured height.
    [[nodiscard]] Size boxSize(float fixedHeight) const;

    /// Appends the text laid in the rectangle (origin, size) of a node's space mapped by toScene;
    /// nothing for an empty text, a transparent colour or an empty rectangle.
    void append(DrawListBuilder& out, Color4B color, const AffineTransform& toScene, Vec2 origin, Size size) const;

private:
    TextStyle m_style;
    Size m_measuredSize;
    // Cleared by every change of the style: comparing whole styles each frame would cost more.
    bool m_measured = false;
};

} // namespace engine
