#include "engine/render/View.hpp"

#include <gtest/gtest.h>
#include <string>

using engine::Size;
using engine::Vec2;
using engine::View;

struct ViewCase {
    const char* label;
    Size frame;
    float scale;
    Size visible;
    Vec2 origin;
};

class ViewFit : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewFit, NoBorderCoversTheFrameAndCentresTheVisibleArea) {
    const ViewCase& c = GetParam();
    auto view = View::createWithFrameSize("test", c.frame);
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    EXPECT_FLOAT_EQ(view->getScale(), c.scale);
    EXPECT_FLOAT_EQ(view->getVisibleSize().width, c.visible.width);
    EXPECT_FLOAT_EQ(view->getVisibleSize().height, c.visible.height);
    EXPECT_FLOAT_EQ(view->getVisibleOrigin().x, c.origin.x);
    EXPECT_FLOAT_EQ(view->getVisibleOrigin().y, c.origin.y);
    EXPECT_EQ(view->getDesignResolutionSize(), (Size{480.0f, 320.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ViewFit,
    ::testing::Values(ViewCase{"design480x320", {480.0f, 320.0f}, 1.0f, {480.0f, 320.0f}, {0.0f, 0.0f}},
                      ViewCase{"hd1280x720", {1280.0f, 720.0f}, 2.6666667f, {480.0f, 270.0f}, {0.0f, 25.0f}},
                      ViewCase{"ipad1024x768", {1024.0f, 768.0f}, 2.4f, {426.66666f, 320.0f}, {26.666672f, 0.0f}},
                      ViewCase{"wide1920x1080", {1920.0f, 1080.0f}, 4.0f, {480.0f, 270.0f}, {0.0f, 25.0f}},
                      // Narrower than 3:2: full height, less width.
                      ViewCase{"narrow960x720", {960.0f, 720.0f}, 2.25f, {426.66666f, 320.0f}, {26.666672f, 0.0f}},
                      ViewCase{"portrait1080x1920", {1080.0f, 1920.0f}, 6.0f, {180.0f, 320.0f}, {150.0f, 0.0f}},
                      ViewCase{"desktop540x960", {540.0f, 960.0f}, 3.0f, {180.0f, 320.0f}, {150.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<ViewCase>& param) { return std::string(param.param.label); });

TEST(View, FramePixelsMapToScenePointsAndBack) {
    auto view = View::createWithFrameSize("test", {1080.0f, 1920.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    // Top-left pixel is the top-left corner of the visible area.
    EXPECT_EQ(view->framePixelToPoint({0.0f, 0.0f}), (Vec2{150.0f, 320.0f}));
    EXPECT_EQ(view->framePixelToPoint({1080.0f, 1920.0f}), (Vec2{330.0f, 0.0f}));
    const Vec2 pixel = view->pointToFramePixel({240.0f, 160.0f});
    EXPECT_EQ(pixel, (Vec2{540.0f, 960.0f}));
}

TEST(View, ResizedFrameRefits) {
    auto view = View::createWithFrameSize("test", {480.0f, 320.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    view->setFrameSize({540.0f, 960.0f});
    EXPECT_EQ(view->getVisibleSize(), (Size{180.0f, 320.0f}));
    EXPECT_EQ(view->getMapping().framePixels, (Size{540.0f, 960.0f}));
}

TEST(View, EmptyFrameShowsTheDesignAreaOneToOne) {
    auto view = View::createWithFrameSize("test", {0.0f, 0.0f});
    view->setDesignResolutionSize(480.0f, 320.0f, engine::ResolutionPolicy::NoBorder);
    EXPECT_EQ(view->getScale(), 1.0f);
    EXPECT_EQ(view->getVisibleSize(), (Size{480.0f, 320.0f}));
}
