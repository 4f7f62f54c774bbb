#include "engine/platform/WindowPlacement.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Absorbs the rounding of a quotient that should come out whole (768 / 960 * 960).
constexpr double kWholeSlack = 1e-9;

int scaledDown(int side, double scale) {
    return std::max(1, static_cast<int>(std::floor(static_cast<double>(side) * scale + kWholeSlack)));
}

} // namespace

std::optional<WindowPlacement::Area> WindowPlacement::fit(int wantedWidth, int wantedHeight, const Area& usable,
                                                          const Decorations& decorations) {
    const int top = std::max(0, decorations.top);
    const int left = std::max(0, decorations.left);
    const int roomWidth = usable.width - left - std::max(0, decorations.right);
    const int roomHeight = usable.height - top - std::max(0, decorations.bottom);
    if (wantedWidth <= 0 || wantedHeight <= 0 || roomWidth <= 0 || roomHeight <= 0) {
        return std::nullopt;
    }
    const double scale =
        std::min({1.0, static_cast<double>(roomWidth) / wantedWidth, static_cast<double>(roomHeight) / wantedHeight});
    Area client;
    client.width = std::min(roomWidth, scaledDown(wantedWidth, scale));
    client.height = std::min(roomHeight, scaledDown(wantedHeight, scale));
    client.x = usable.x + left + (roomWidth - client.width) / 2;
    client.y = usable.y + top + (roomHeight - client.height) / 2;
    return client;
}

bool operator==(const WindowPlacement::Area& a, const WindowPlacement::Area& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace engine
