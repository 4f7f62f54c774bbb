#include "Stage.hpp"

#include "EngineTestFixture.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

class StageTest : public EngineTestFixture {};

} // namespace

TEST_F(StageTest, ReachesTheLiveDirectorsAreaServicesAndScenes) {
    setFrameSize({540.0f, 960.0f});
    const Stage::Area area = Stage::visibleArea();
    EXPECT_EQ(area.origin, (engine::Vec2{150.0f, 0.0f}));
    EXPECT_EQ(area.size, (engine::Size{180.0f, 320.0f}));
    EXPECT_EQ(area.centre(), (engine::Vec2{240.0f, 160.0f}));
    EXPECT_EQ(Stage::winSize(), (engine::Size{480.0f, 320.0f}));
    EXPECT_TRUE(Stage::isUp());
    EXPECT_EQ(Stage::settings(), &settings());
    EXPECT_EQ(Stage::audio(), &audio());
    EXPECT_EQ(Stage::platform(), &platform());
    EXPECT_EQ(Stage::overlay(), director().getOverlayRoot());

    engine::Scene* first = runEmptyScene();
    EXPECT_EQ(Stage::runningScene(), first);
    auto next = engine::Scene::create();
    engine::Scene* second = next.get();
    Stage::show(std::move(next));
    runFrames(1);
    EXPECT_EQ(Stage::runningScene(), second);
    Stage::fadeTo(0.5f, engine::Scene::create());
    runFrames(1);
    EXPECT_TRUE(director().isInTransition());
    Stage::end();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(StageTest, AnAreaWiderThanTallIsLandscape) {
    struct Case {
        engine::Size frame;
        bool landscape;
    };
    // 480 x 320 points at most: the widest portrait and the squarest landscape frames, and a
    // square one, which counts as portrait.
    const Case cases[] = {{{1080.0f, 2400.0f}, false}, {{1536.0f, 2048.0f}, false}, {{320.0f, 320.0f}, false},
                          {{321.0f, 320.0f}, true},    {{2048.0f, 1536.0f}, true},  {{2400.0f, 1080.0f}, true}};
    for (const Case& c : cases) {
        setFrameSize(c.frame);
        EXPECT_EQ(Stage::visibleArea().isLandscape(), c.landscape) << c.frame.width << "x" << c.frame.height;
    }
}

TEST(StageWithoutADirector, OffersNothingAndChangesNothing) {
    ASSERT_EQ(engine::Director::getInstance(), nullptr);
    EXPECT_FALSE(Stage::isUp());
    EXPECT_EQ(Stage::visibleArea().size, (engine::Size{}));
    EXPECT_EQ(Stage::winSize(), (engine::Size{}));
    EXPECT_EQ(Stage::settings(), nullptr);
    EXPECT_EQ(Stage::assetFiles(), nullptr);
    EXPECT_EQ(Stage::audio(), nullptr);
    EXPECT_EQ(Stage::platform(), nullptr);
    EXPECT_EQ(Stage::runningScene(), nullptr);
    EXPECT_EQ(Stage::overlay(), nullptr);
    Stage::show(engine::Scene::create());
    Stage::fadeTo(0.5f, engine::Scene::create());
    Stage::end();
}
