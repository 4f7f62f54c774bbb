#include "GameAlert.hpp"

#include "EngineTestFixture.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/LayerColor.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

class GameAlertTest : public EngineTestFixture {
protected:
    GameAlertTest() : EngineTestFixture(VT_RESOURCES_DIR) { setFrameSize({540.0f, 960.0f}); }

    static std::unique_ptr<GameAlert> alertWith(const std::string& text) {
        auto alert = GameAlert::create();
        alert->setText(text);
        return alert;
    }
};

} // namespace

TEST_F(GameAlertTest, IsARedBandAcrossTheMiddleOfTheVisibleArea) {
    engine::Scene* scene = runEmptyScene();
    GameAlert* alert = GameAlert::show(alertWith("Hello"), 2.0f);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getParent(), scene);
    EXPECT_EQ(alert->getLocalZOrder(), GameAlert::kSceneZOrder);
    const engine::Rect box = alert->getWorldBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 150.0f);
    EXPECT_FLOAT_EQ(box.size.width, 180.0f);
    EXPECT_FLOAT_EQ(box.size.height, 128.0f);
    EXPECT_FLOAT_EQ(box.getMidY(), 160.0f);

    const auto* band = dynamic_cast<const engine::LayerColor*>(alert->getChildren().front().get());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->getLocalZOrder(), -1);
    EXPECT_EQ(band->getFillColor(), (engine::Color4B{208, 58, 82, 255}));
    EXPECT_FLOAT_EQ(band->getWorldBoundingBox().size.height, 128.0f);

    const engine::Label* text = nullptr;
    for (const auto& child : alert->getChildren()) {
        if (auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            text = label;
        }
    }
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Hello");
    EXPECT_EQ(text->getFontFile(), "fonts/sans-regular.ttf");
    EXPECT_FLOAT_EQ(text->getFontSize(), 8.0f);
    EXPECT_EQ(text->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(text->getWorldBoundingBox().getMidX(), 240.0f);
    EXPECT_FLOAT_EQ(text->getWorldBoundingBox().getMidY(), 160.0f);
}

TEST_F(GameAlertTest, FinishAndTextFitTheBandOnEveryFrameShape) {
    const engine::Size frames[] = {{540.0f, 960.0f},  {360.0f, 640.0f}, {540.0f, 1170.0f},
                                   {768.0f, 1024.0f}, {960.0f, 540.0f}, {1280.0f, 720.0f}};
    for (const engine::Size frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        setFrameSize(frame);
        runEmptyScene();
        GameAlert* alert =
            GameAlert::show(alertWith("Video Ads Not Available Right now!!!\n Please try again later"), 2.0f);
        ASSERT_NE(alert, nullptr);
        const auto& children = alert->getChildren();
        ASSERT_GE(children.size(), 3u);
        const auto* band = dynamic_cast<const engine::LayerColor*>(children[0].get());
        const auto* finish = dynamic_cast<const engine::Sprite*>(children[1].get());
        ASSERT_NE(band, nullptr);
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->getFileName(), "alert_band.png");
        // Over the band, under the text.
        EXPECT_EQ(finish->getLocalZOrder(), band->getLocalZOrder());
        const engine::Rect under = band->getWorldBoundingBox();
        const engine::Rect over = finish->getWorldBoundingBox();
        EXPECT_NEAR(over.origin.x, under.origin.x, 1e-3f);
        EXPECT_NEAR(over.origin.y, under.origin.y, 1e-3f);
        EXPECT_NEAR(over.size.width, under.size.width, 1e-3f);
        EXPECT_NEAR(over.size.height, under.size.height, 1e-3f);
        EXPECT_FLOAT_EQ(under.size.width, director().getVisibleSize().width);
        // The longest message wraps inside the band, 8 points in from its ends.
        const auto* text = dynamic_cast<const engine::Label*>(children.back().get());
        ASSERT_NE(text, nullptr);
        const engine::Rect box = text->getWorldBoundingBox();
        EXPECT_NEAR(box.getMinX(), under.getMinX() + 8.0f, 1e-3f);
        EXPECT_NEAR(box.getMaxX(), under.getMaxX() - 8.0f, 1e-3f);
        EXPECT_GE(box.getMinY(), under.getMinY());
        EXPECT_LE(box.getMaxY(), under.getMaxY());
        EXPECT_FLOAT_EQ(box.getMidY(), under.getMidY());
    }
}

TEST_F(GameAlertTest, DisappearsAfterItsDuration) {
    engine::Scene* scene = runEmptyScene();
    GameAlert::show(alertWith("Bye"), 2.0f);
    runSeconds(1.9f);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    runSeconds(0.2f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(GameAlertTest, TwoAlertsOverlapWithTheLaterOnTop) {
    engine::Scene* scene = runEmptyScene();
    GameAlert* first = GameAlert::show(alertWith("one"), 2.0f);
    runFrames(30);
    GameAlert* second = GameAlert::show(alertWith("two"), 2.0f);
    ASSERT_EQ(scene->getChildrenCount(), 2u);
    EXPECT_EQ(scene->getChildren()[0].get(), first);
    EXPECT_EQ(scene->getChildren()[1].get(), second);
    EXPECT_EQ(first->getWorldBoundingBox(), second->getWorldBoundingBox());
    runSeconds(1.6f);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren()[0].get(), second);
}

TEST_F(GameAlertTest, ShowWithoutARunningSceneShowsNothing) {
    EXPECT_EQ(GameAlert::show(alertWith("nobody"), 2.0f), nullptr);
    runFrames(3);
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(GameAlertTest, AboveTheScreensItStaysThroughAChangeOfScreenForItsDuration) {
    runEmptyScene();
    GameAlert* alert = GameAlert::showAboveScreens(alertWith("Over all"), 2.0f);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getParent(), director().getOverlayRoot());
    EXPECT_FLOAT_EQ(alert->getWorldBoundingBox().getMidY(), 160.0f);
    director().replaceScene(engine::Scene::create());
    runSeconds(1.9f);
    EXPECT_EQ(director().getOverlayRoot()->getChildrenCount(), 1u);
    runSeconds(0.2f);
    EXPECT_EQ(director().getOverlayRoot()->getChildrenCount(), 0u);
}
