#include "engine/render/ViewMapping.hpp"

namespace engine {

bool operator==(const ViewMapping& a, const ViewMapping& b) {
    return a.scale == b.scale && a.visibleOrigin == b.visibleOrigin && a.framePixels == b.framePixels;
}

bool operator!=(const ViewMapping& a, const ViewMapping& b) {
    return !(a == b);
}

} // namespace engine
