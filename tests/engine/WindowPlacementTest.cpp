#include "engine/platform/WindowPlacement.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace engine {

// Printed by name in failure messages.
void PrintTo(const WindowPlacement::Area& area, std::ostream* out) {
    *out << area.width << " x " << area.height << " at (" << area.x << ", " << area.y << ")";
}

} // namespace engine

namespace {

using engine::WindowPlacement;
using Area = WindowPlacement::Area;

struct FitCase {
    const char* name;
    int wantedWidth;
    int wantedHeight;
    Area usable;
    WindowPlacement::Decorations decorations;
    Area expected;
};

const FitCase fitCases[] = {
    // The laptop display the window used to open 96 pixels above.
    {"1366x768", 540, 960, {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
    {"1920x1080 over a taskbar", 540, 960, {0, 0, 1920, 1040}, {}, {690, 40, 540, 960}},
    {"1920x1080 under a top panel", 540, 960, {0, 27, 1920, 1053}, {}, {690, 73, 540, 960}},
    {"800x600", 540, 960, {0, 0, 800, 600}, {}, {231, 0, 337, 600}},
    {"3840x2160 keeps the largest size", 540, 960, {0, 0, 3840, 2160}, {}, {1650, 600, 540, 960}},
    {"tiny 320x240", 540, 960, {0, 0, 320, 240}, {}, {92, 0, 135, 240}},
    {"tiny 100x50", 540, 960, {0, 0, 100, 50}, {}, {36, 0, 28, 50}},
    {"narrow and tall 300x2000", 540, 960, {0, 0, 300, 2000}, {}, {0, 733, 300, 533}},
    {"title bar and edges inside a panelled 1366x768",
     540,
     960,
     {0, 27, 1366, 741},
     {30, 1, 1, 1},
     {483, 57, 399, 710}},
    {"a display left of the primary one", 540, 960, {-1920, 0, 1920, 1080}, {}, {-1230, 60, 540, 960}},
    {"a landscape window keeps its shape", 960, 540, {0, 0, 1366, 768}, {}, {203, 114, 960, 540}},
    {"a landscape window on a small display", 960, 540, {0, 0, 800, 600}, {}, {0, 75, 800, 450}},
    {"exactly the usable size", 540, 960, {10, 20, 540, 960}, {}, {10, 20, 540, 960}},
};

TEST(WindowPlacement, FitsTheLargestWindowOfItsShapeIntoTheUsableAreaCentred) {
    for (const FitCase& item : fitCases) {
        SCOPED_TRACE(item.name);
        const std::optional<Area> placed =
            WindowPlacement::fit(item.wantedWidth, item.wantedHeight, item.usable, item.decorations);
        ASSERT_TRUE(placed.has_value());
        EXPECT_EQ(*placed, item.expected);
        // The whole frame lies inside the usable area, and the shape is kept to the pixel.
        EXPECT_GE(placed->x - item.decorations.left, item.usable.x);
        EXPECT_GE(placed->y - item.decorations.top, item.usable.y);
        EXPECT_LE(placed->x + placed->width + item.decorations.right, item.usable.x + item.usable.width);
        EXPECT_LE(placed->y + placed->height + item.decorations.bottom, item.usable.y + item.usable.height);
        EXPECT_LE(placed->width, item.wantedWidth);
        EXPECT_LE(placed->height, item.wantedHeight);
        EXPECT_NEAR(static_cast<double>(placed->width) * item.wantedHeight,
                    static_cast<double>(placed->height) * item.wantedWidth,
                    std::max(item.wantedWidth, item.wantedHeight));
    }
}

TEST(WindowPlacement, NothingFitsAnEmptyAreaOrAnEmptyWish) {
    struct EmptyCase {
        const char* name;
        int wantedWidth;
        int wantedHeight;
        Area usable;
        WindowPlacement::Decorations decorations;
    };
    const EmptyCase cases[] = {
        {"no usable area", 540, 960, {0, 0, 0, 0}, {}},
        {"a negative usable area", 540, 960, {0, 0, -10, 768}, {}},
        {"decorations fill the area", 540, 960, {0, 0, 1366, 768}, {768, 0, 0, 0}},
        {"no wanted width", 0, 960, {0, 0, 1366, 768}, {}},
        {"a negative wanted height", 540, -960, {0, 0, 1366, 768}, {}},
    };
    for (const EmptyCase& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(WindowPlacement::fit(item.wantedWidth, item.wantedHeight, item.usable, item.decorations),
                  std::nullopt);
    }
}

TEST(WindowPlacement, NegativeDecorationsCountAsNone) {
    EXPECT_EQ(WindowPlacement::fit(540, 960, {0, 0, 1366, 768}, {-5, -5, -5, -5}),
              WindowPlacement::fit(540, 960, {0, 0, 1366, 768}, {}));
}

} // namespace
