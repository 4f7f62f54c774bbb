#include "GameScreenLayout.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Visible {
    const char* frame;
    engine::Vec2 origin;
    engine::Size size;
};

// The visible areas of a 9:16 phone, a taller phone, a tablet and a landscape window.
const Visible kPhone{"540 x 960", {150.0f, 0.0f}, {180.0f, 320.0f}};
const Visible kTallPhone{"540 x 1170", {240.0f - 270.0f * 320.0f / 1170.0f, 0.0f}, {540.0f * 320.0f / 1170.0f, 320.0f}};
const Visible kTablet{"768 x 1024", {120.0f, 0.0f}, {240.0f, 320.0f}};
const Visible kLandscape{"1280 x 720", {0.0f, 25.0f}, {480.0f, 270.0f}};
const Visible kWidePhone{"2400 x 1080", {0.0f, 52.0f}, {480.0f, 216.0f}};
const Visible kLandscapeTablet{"2048 x 1536", {80.0f / 3.0f, 0.0f}, {1280.0f / 3.0f, 320.0f}};

void expectPoint(engine::Vec2 actual, engine::Vec2 expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
}

void expectCorners(const GameScreenLayout::Grid& grid, engine::Vec2 lbPoint, float side) {
    EXPECT_NEAR(grid.gridWidth, side, 1e-3f);
    expectPoint(grid.lbPoint, lbPoint, "lbPoint");
    expectPoint(grid.rbPoint, {lbPoint.x + side, lbPoint.y}, "rbPoint");
    expectPoint(grid.ltPoint, {lbPoint.x, lbPoint.y + side}, "ltPoint");
    expectPoint(grid.rtPoint, {lbPoint.x + side, lbPoint.y + side}, "rtPoint");
}

} // namespace

TEST(GameScreenLayout, PortraitTheGridSpansTheWidthUnlessTheHeaderWouldGetLessThan35PercentOfTheHeight) {
    struct Case {
        Visible visible;
        float gridWidth;
        engine::Vec2 lbPoint;
    };
    const Case cases[] = {
        {kPhone, 180.0f, {150.0f, 28.0f}},
        {kTallPhone, 540.0f * 320.0f / 1170.0f, {240.0f - 270.0f * 320.0f / 1170.0f, 28.0f}},
        // 320 - 28 - 112 = 180 of 240: centred.
        {kTablet, 180.0f, {150.0f, 28.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible.frame);
        const GameScreenLayout layout(c.visible.origin, c.visible.size);
        EXPECT_FALSE(layout.isLandscape());
        const GameScreenLayout::Grid grid = layout.grid();
        expectCorners(grid, c.lbPoint, c.gridWidth);
        // At least 35 % of the height stays above the grid, and all of it is the header.
        EXPECT_GE(c.visible.origin.y + c.visible.size.height - grid.ltPoint.y, 0.35f * c.visible.size.height - 1e-3f);
        const GameScreenLayout::Header header = layout.header(grid);
        EXPECT_EQ(header.left, c.visible.origin.x);
        EXPECT_EQ(header.width, c.visible.size.width);
        EXPECT_EQ(header.bottom, grid.ltPoint.y);
        EXPECT_EQ(header.top, c.visible.origin.y + c.visible.size.height);
    }
}

TEST(GameScreenLayout, LandscapeTheGridTakesTheHeightAtTheRightAndTheHeaderStandsBesideIt) {
    struct Case {
        Visible visible;
        float gridWidth;
        engine::Vec2 lbPoint;
    };
    const Case cases[] = {
        // 270 - 28 - 4 = 238 tall, 4 from the right edge.
        {kLandscape, 238.0f, {238.0f, 53.0f}},
        // A 20:9 phone on its side: 216 - 32 = 184.
        {kWidePhone, 184.0f, {292.0f, 80.0f}},
        // 4:3: 288 would leave the header less than 30 % of the width; the grid keeps the
        // middle of the height it could take.
        {kLandscapeTablet,
         1280.0f / 3.0f * 0.7f - 12.0f,
         {80.0f / 3.0f + 1280.0f / 3.0f * 0.3f + 8.0f, 28.0f + 2.0f / 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.visible.frame);
        const GameScreenLayout layout(c.visible.origin, c.visible.size);
        EXPECT_TRUE(layout.isLandscape());
        const GameScreenLayout::Grid grid = layout.grid();
        expectCorners(grid, c.lbPoint, c.gridWidth);
        const float right = c.visible.origin.x + c.visible.size.width;
        EXPECT_NEAR(right - grid.rbPoint.x, GameScreenLayout::kLandscapeMargin, 1e-3f);
        EXPECT_GE(grid.lbPoint.y, c.visible.origin.y + GameScreenLayout::kBottomMargin - 1e-3f);
        EXPECT_LE(grid.ltPoint.y, layout.top() - GameScreenLayout::kLandscapeMargin + 1e-3f);

        // The header: from the margin at the left edge to the margin before the grid, from the
        // banner strip to the top, at least 30 % of the width less its margins.
        const GameScreenLayout::Header header = layout.header(grid);
        EXPECT_NEAR(header.left, c.visible.origin.x + GameScreenLayout::kLandscapeMargin, 1e-3f);
        EXPECT_NEAR(header.left + header.width, grid.lbPoint.x - GameScreenLayout::kLandscapeMargin, 1e-3f);
        EXPECT_GE(header.width, 0.3f * c.visible.size.width - 2.0f * GameScreenLayout::kLandscapeMargin - 1e-3f);
        EXPECT_NEAR(header.bottom, c.visible.origin.y + GameScreenLayout::kBottomMargin, 1e-3f);
        EXPECT_EQ(header.top, layout.top());
    }
}

TEST(GameScreenLayout, TheWordListIsCentredInTheHeaderAcrossItsWidth) {
    const GameScreenLayout phone(kPhone.origin, kPhone.size);
    EXPECT_EQ(phone.top(), 320.0f);
    const GameScreenLayout::Header phoneHeader = phone.header(phone.grid());
    expectPoint(phone.wordListPosition(phoneHeader), {240.0f, 264.0f}, "phone");
    EXPECT_EQ(phone.wordListWidth(phoneHeader), 180.0f);
    // Less a 20-point control row above and below.
    EXPECT_EQ(phone.wordListRoom(phoneHeader), 72.0f);

    const GameScreenLayout landscape(kLandscape.origin, kLandscape.size);
    EXPECT_EQ(landscape.top(), 295.0f);
    const GameScreenLayout::Header header = landscape.header(landscape.grid());
    expectPoint(landscape.wordListPosition(header), {119.0f, 174.0f}, "landscape");
    EXPECT_EQ(landscape.wordListWidth(header), 230.0f);
    EXPECT_EQ(landscape.wordListRoom(header), 202.0f);
}

TEST(GameScreenLayout, ControlsSitInTheMiddleOfTheirGapsWithHeightsCappedAt18) {
    struct Case {
        const char* name;
        Visible visible;
        GameScreenLayout::Header header;
        float wordsY;
        float wordsHeight;
        GameScreenLayout::ControlRow controls;
        GameScreenLayout::CoinRow coins;
    };
    const Case cases[] = {
        // Gaps of 24.5 points: both rows capped.
        {"one line on a phone",
         kPhone,
         {150.0f, 180.0f, 208.0f, 320.0f},
         264.0f,
         14.0f,
         {232.5f, 240.0f, 180.0f, 300.0f, {60.0f, 18.0f}},
         {295.5f, 250.0f, 18.0f}},
        // Gaps of 8 points: 16 less 2.
        {"five lines on a phone",
         kPhone,
         {150.0f, 180.0f, 208.0f, 320.0f},
         264.0f,
         80.0f,
         {216.0f, 240.0f, 180.0f, 300.0f, {60.0f, 14.0f}},
         {312.0f, 250.0f, 14.0f}},
        // Beside the grid: 60-point buttons a quarter of the header's width and 15 points from
        // its middle.
        {"a landscape window",
         kLandscape,
         {4.0f, 230.0f, 53.0f, 295.0f},
         174.0f,
         14.0f,
         {110.0f, 119.0f, 46.5f, 191.5f, {60.0f, 18.0f}},
         {238.0f, 129.0f, 18.0f}},
        // Narrower than 180 points: buttons a third of the width.
        {"a tall phone",
         kTallPhone,
         {240.0f - 270.0f * 320.0f / 1170.0f, 540.0f * 320.0f / 1170.0f, 175.692f, 320.0f},
         247.846f,
         14.0f,
         {208.269f, 240.0f, 240.0f - 49.231f, 240.0f + 49.231f, {49.231f, 18.0f}},
         {287.423f, 250.0f, 18.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameScreenLayout layout(c.visible.origin, c.visible.size);
        const GameScreenLayout::ControlRow row = layout.controlRow(c.header, c.wordsY, c.wordsHeight);
        EXPECT_NEAR(row.y, c.controls.y, 1e-3f);
        EXPECT_NEAR(row.timerX, c.controls.timerX, 1e-3f);
        EXPECT_NEAR(row.restartX, c.controls.restartX, 1e-3f);
        EXPECT_NEAR(row.hintX, c.controls.hintX, 1e-3f);
        EXPECT_NEAR(row.buttonSize.width, c.controls.buttonSize.width, 1e-3f);
        EXPECT_NEAR(row.buttonSize.height, c.controls.buttonSize.height, 1e-3f);
        const GameScreenLayout::CoinRow coins = layout.coinRow(c.header, c.wordsY, c.wordsHeight);
        EXPECT_NEAR(coins.y, c.coins.y, 1e-3f);
        EXPECT_NEAR(coins.iconX, c.coins.iconX, 1e-3f);
        EXPECT_NEAR(coins.iconHeight, c.coins.iconHeight, 1e-3f);
    }
}

TEST(GameScreenLayout, TheWordListTakesTheLargestHalfPointSizeThatFitsAndTriesItLast) {
    struct Case {
        // The largest size at which the list fits.
        float limit;
        float size;
    };
    for (const Case c : {Case{20.0f, 12.0f}, Case{12.0f, 12.0f}, Case{11.9f, 11.5f}, Case{11.5f, 11.5f},
                         Case{9.3f, 9.0f}, Case{6.4f, 6.0f}, Case{6.0f, 6.0f}, Case{5.0f, 6.0f}, Case{0.0f, 6.0f}}) {
        SCOPED_TRACE(c.limit);
        std::vector<float> tried;
        const float size = GameScreenLayout::wordListFontSize([&tried, &c](float fontSize) {
            tried.push_back(fontSize);
            return fontSize <= c.limit;
        });
        EXPECT_FLOAT_EQ(size, c.size);
        ASSERT_FALSE(tried.empty());
        EXPECT_FLOAT_EQ(tried.back(), c.size);
        // The full size first; then a search over 13 sizes, not a walk through them.
        EXPECT_FLOAT_EQ(tried.front(), 12.0f);
        EXPECT_LE(tried.size(), 6u);
    }
}
