#pragma once

#include "engine/core/Size.hpp"
#include "engine/render/TextStyle.hpp"

namespace engine {

/// A text style as the backend measured it at one view scale, shared by the node that shows it
/// and the draw lists that draw it. A real backend keeps the text's raster in it, so a frame
/// draws the text without looking anything up by its strings; the node asks for a new handle
/// when its text, its style or the view's scale changes. The style and size never change.
class TextHandle {
public:
    /// `kind` names the backend's own kind of handle (see getKind); `size` is in points at
    /// `pixelsPerPoint`.
    TextHandle(const void* kind, TextStyle style, Size size, float pixelsPerPoint);
    virtual ~TextHandle();
    TextHandle(const TextHandle&) = delete;
    TextHandle& operator=(const TextHandle&) = delete;

    [[nodiscard]] const TextStyle& getStyle() const;
    /// The measured size in points.
    [[nodiscard]] Size getSize() const;
    /// The view scale (frame pixels per point) it was measured at.
    [[nodiscard]] float getPixelsPerPoint() const;
    /// An address the backend that made it names its kind of handle by, so a backend knows its
    /// own handles without a run-time type check.
    [[nodiscard]] const void* getKind() const;

private:
    const void* m_kind;
    TextStyle m_style;
    Size m_size;
    float m_pixelsPerPoint;
};

} // namespace engine
