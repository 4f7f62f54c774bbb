#include "engine/scene/RenderTexture.hpp"

#include "EngineTestFixture.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <gtest/gtest.h>
#include <variant>

using engine::RenderTexture;

class RenderTextureFixture : public EngineTestFixture {};

TEST_F(RenderTextureFixture, QueuedStepsRunWhenTheNextFrameIsDrawn) {
    director().setContentScaleFactor(2048.0f / 480.0f);
    director().setAssetPixelsPerPoint(2048.0f / 480.0f);
    auto target = RenderTexture::create(512, 512);
    ASSERT_NE(target, nullptr);
    int painted = 0;
    target->beginWithClear({47.0f / 255.0f, 59.0f / 255.0f, 127.0f / 255.0f, 1.0f});
    target->addCustomCommand([&painted](engine::CustomDrawContext& context) {
        ++painted;
        context.drawTriangles({});
    });
    target->end();
    engine::Scene* scene = runEmptyScene();
    engine::Sprite* sprite = scene->addChild(engine::Sprite::createWithTexture(target->getTexture()));
    // Painted in points: neither the content scale nor the pictures' density shrinks it.
    EXPECT_EQ(sprite->getContentSize(), (engine::Size{512.0f, 512.0f}));
    EXPECT_EQ(painted, 0);
    runFrames(1);
    EXPECT_EQ(painted, 1);
    const auto& commands = backend().getLastFrame().commands;
    const auto& pass = std::get<engine::RenderTargetPass>(commands.at(0));
    EXPECT_EQ(pass.target, target->getTexture());
    EXPECT_FLOAT_EQ(pass.clearColor.b, 127.0f / 255.0f);
    EXPECT_TRUE(std::holds_alternative<engine::SpriteQuad>(commands.at(1)));
    runFrames(3);
    EXPECT_EQ(painted, 1);
}

TEST_F(RenderTextureFixture, StepsOutsideBeginAndEndAreDropped) {
    auto target = RenderTexture::create(8, 8);
    target->addCustomCommand([](engine::CustomDrawContext&) {});
    target->end();
    runEmptyScene();
    runFrames(1);
    EXPECT_EQ(backend().getCustomStepsRun(), 0);
}

TEST_F(RenderTextureFixture, ImpossibleSizeGivesNoTarget) {
    EXPECT_EQ(RenderTexture::create(0, 512), nullptr);
    EXPECT_EQ(RenderTexture::create(512, -1), nullptr);
}
