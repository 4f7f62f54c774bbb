#pragma once

#include "engine/core/Size.hpp"
#include "engine/core/Vec2.hpp"

namespace engine {

/// How scene points map to frame pixels: pixel x = (x - visibleOrigin.x) * scale, pixel y from
/// the top = framePixels.height - (y - visibleOrigin.y) * scale. The director derives it from its
/// view and hands it to the backend whenever it changes.
struct ViewMapping {
    /// Frame pixels per point, the same on both axes.
    float scale = 1.0f;
    Vec2 visibleOrigin;
    Size framePixels;
};

bool operator==(const ViewMapping& a, const ViewMapping& b);
bool operator!=(const ViewMapping& a, const ViewMapping& b);

} // namespace engine
