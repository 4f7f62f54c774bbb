#include "AppDelegate.hpp"

#include "MenuTestFixture.hpp"
#include "SplashScene.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/render/View.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class AppDelegateTest : public MenuTestFixture {
protected:
    AppDelegateTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    AppDelegate app;
};

TEST(AppDelegate, ContentScaleFollowsTheFrameHeightAlone) {
    struct Case {
        float height;
        float factor;
    };
    const Case cases[] = {{320.0f, 1.0f},       {321.0f, 2.1333334f},  {720.0f, 2.1333334f},  {768.0f, 2.1333334f},
                          {769.0f, 4.2666667f}, {1080.0f, 4.2666667f}, {1920.0f, 4.2666667f}, {100.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_FLOAT_EQ(AppDelegate::contentScaleFactorForFrameHeight(c.height), c.factor);
    }
    EXPECT_EQ(AppDelegate::contentScaleFactorForFrameHeight(768.0f), 1024.0f / 480.0f);
    EXPECT_EQ(AppDelegate::contentScaleFactorForFrameHeight(769.0f), 2048.0f / 480.0f);
}

struct Frame {
    engine::Size pixels;
    float factor;
    engine::Size visible;
    engine::Vec2 origin;
};

class AppDelegateLaunchTest : public AppDelegateTest, public ::testing::WithParamInterface<Frame> {};

TEST_P(AppDelegateLaunchTest, LaunchSetsUpTheViewAndRunsTheTitleScreen) {
    const Frame frame = GetParam();
    setFrameSize(frame.pixels);
    director().getView()->setDesignResolutionSize(100.0f, 100.0f, engine::ResolutionPolicy::NoBorder);
    director().setAnimationInterval(0.5f);
    std::vector<std::string> logged;
    bool launched = false;
    {
        engine::Log::ScopedCapture capture(
            [&logged](std::string_view tag, std::string_view) { logged.emplace_back(tag); });
        launched = app.applicationDidFinishLaunching();
    }
    EXPECT_TRUE(launched);
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), "ANALYTICS");
    EXPECT_FLOAT_EQ(director().getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_EQ(director().getWinSize(), (engine::Size{480.0f, 320.0f}));
    EXPECT_FLOAT_EQ(director().getContentScaleFactor(), frame.factor);
    // One picture set: a picture's size in points does not follow the frame.
    EXPECT_FLOAT_EQ(director().getAssetPixelsPerPoint(), 2048.0f / 480.0f);
    EXPECT_NEAR(director().getVisibleSize().width, frame.visible.width, 1e-3f);
    EXPECT_NEAR(director().getVisibleSize().height, frame.visible.height, 1e-3f);
    EXPECT_NEAR(director().getVisibleOrigin().x, frame.origin.x, 1e-3f);
    EXPECT_NEAR(director().getVisibleOrigin().y, frame.origin.y, 1e-3f);
    EXPECT_NE(runningScreen<SplashScene>(), nullptr);
    EXPECT_FALSE(director().isInTransition());
}

INSTANTIATE_TEST_SUITE_P(Frames, AppDelegateLaunchTest,
                         ::testing::Values(Frame{{480.0f, 320.0f}, 1.0f, {480.0f, 320.0f}, {0.0f, 0.0f}},
                                           Frame{{1920.0f, 1080.0f}, 4.2666667f, {480.0f, 270.0f}, {0.0f, 25.0f}},
                                           Frame{{1080.0f, 1920.0f}, 4.2666667f, {180.0f, 320.0f}, {150.0f, 0.0f}},
                                           Frame{{540.0f, 960.0f}, 4.2666667f, {180.0f, 320.0f}, {150.0f, 0.0f}},
                                           // 4:3 is narrower than 3:2: the full height shows and the width is cut.
                                           Frame{{1024.0f, 768.0f},
                                                 2.1333334f,
                                                 {1024.0f / 2.4f, 320.0f},
                                                 {(480.0f - 1024.0f / 2.4f) / 2.0f, 0.0f}},
                                           Frame{{1280.0f, 720.0f}, 2.1333334f, {480.0f, 270.0f}, {0.0f, 25.0f}}));

TEST_F(AppDelegateTest, LaunchWithoutAViewMakesOne) {
    director().setView(nullptr);
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(director().getView(), nullptr);
    EXPECT_EQ(director().getView()->getName(), "test");
    EXPECT_EQ(director().getWinSize(), (engine::Size{480.0f, 320.0f}));
    EXPECT_NE(runningScreen<SplashScene>(), nullptr);
}

TEST_F(AppDelegateTest, SurfaceAttributesAreEightBitColourWithDepthAndStencil) {
    app.initSurfaceAttributes();
    const engine::SurfaceAttributes& attributes = director().getSurfaceAttributes();
    EXPECT_EQ(attributes.red, 8);
    EXPECT_EQ(attributes.green, 8);
    EXPECT_EQ(attributes.blue, 8);
    EXPECT_EQ(attributes.alpha, 8);
    EXPECT_EQ(attributes.depth, 24);
    EXPECT_EQ(attributes.stencil, 8);
}

TEST_F(AppDelegateTest, BackgroundIsAnnouncedOnceBeforeTheFrameLoopStops) {
    app.applicationDidFinishLaunching();
    std::vector<bool> stoppedWhenHeard;
    director().getEventDispatcher().addCustomEventListener(
        AppDelegate::kDidEnterBackgroundEvent, [this, &stoppedWhenHeard](engine::EventCustom* /*event*/) {
            stoppedWhenHeard.push_back(director().isAnimationStopped());
        });
    app.applicationDidEnterBackground();
    EXPECT_EQ(stoppedWhenHeard, std::vector<bool>{false});
    app.applicationWillEnterForeground();
    EXPECT_EQ(stoppedWhenHeard.size(), 1u);
}

TEST_F(AppDelegateTest, OnTheTitleBackgroundStopsTheFrameLoopWritingNothingAndForegroundStartsIt) {
    app.applicationDidFinishLaunching();
    runSeconds(0.5f);
    const auto entries = settings().allEntries();
    const double before = director().getTotalTime();
    engine::Scene* scene = director().getRunningScene();

    app.applicationDidEnterBackground();
    EXPECT_TRUE(director().isAnimationStopped());
    runSeconds(1.0f);
    EXPECT_EQ(director().getTotalTime(), before);
    EXPECT_EQ(settings().allEntries().size(), entries.size());
    EXPECT_EQ(director().getRunningScene(), scene);

    app.applicationWillEnterForeground();
    EXPECT_FALSE(director().isAnimationStopped());
    runFrames(1);
    EXPECT_GT(director().getTotalTime(), before);
    EXPECT_EQ(director().getRunningScene(), scene);
}

} // namespace
