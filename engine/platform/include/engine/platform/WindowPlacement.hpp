#pragma once

#include <optional>

namespace engine {

/// Where a desktop window opens, in the desktop's window units, y down as desktops count.
class WindowPlacement {
public:
    /// A rectangle of the desktop: its top-left corner and its size.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    /// What the window manager's frame adds around the client area on each side.
    struct Decorations {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
    };

    /// The client area for a window that wants `wantedWidth` x `wantedHeight`: the largest size
    /// of that shape, never larger, whose frame fits the usable area, centred in it. nullopt
    /// when nothing sensible fits (an empty wanted size or usable area, or decorations that
    /// fill it); the caller then keeps its own placement.
    [[nodiscard]] static std::optional<Area> fit(int wantedWidth, int wantedHeight, const Area& usable,
                                                 const Decorations& decorations);
};

bool operator==(const WindowPlacement::Area& a, const WindowPlacement::Area& b);

} // namespace engine
