#include "engine/scene/Sprite.hpp"

#include "EngineTestFixture.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <variant>
#include <vector>

using engine::Size;
using engine::Sprite;

class SpriteFixture : public EngineTestFixture {
protected:
    SpriteFixture() { backend().addPicture("tile.png", 128, 64, false); }
};

struct ScaleFactorCase {
    float factor;
    Size expected;
};

class SpriteContentSize : public SpriteFixture, public ::testing::WithParamInterface<ScaleFactorCase> {};

TEST_P(SpriteContentSize, IsPixelSizeOverTheContentScaleFactor) {
    director().setContentScaleFactor(GetParam().factor);
    const auto sprite = Sprite::create("tile.png");
    EXPECT_NEAR(sprite->getContentSize().width, GetParam().expected.width, 1e-4f);
    EXPECT_NEAR(sprite->getContentSize().height, GetParam().expected.height, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Factors, SpriteContentSize,
                         ::testing::Values(ScaleFactorCase{1.0f, {128.0f, 64.0f}},
                                           ScaleFactorCase{1024.0f / 480.0f, {60.0f, 30.0f}},
                                           ScaleFactorCase{2048.0f / 480.0f, {30.0f, 15.0f}}));

TEST_F(SpriteFixture, AnAssetDensityFixesPictureSizesWhateverTheContentScale) {
    struct Case {
        float factor;
        float assetDensity;
        Size expected;
    };
    const Case cases[] = {
        // A picture set drawn for 4 pixels per point: 32 x 16 points on every frame.
        {1.0f, 4.0f, {32.0f, 16.0f}},
        {1024.0f / 480.0f, 4.0f, {32.0f, 16.0f}},
        {2048.0f / 480.0f, 4.0f, {32.0f, 16.0f}},
        // 0 gives the pictures back to the content scale factor.
        {2.0f, 0.0f, {64.0f, 32.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.factor) + " / " + std::to_string(c.assetDensity));
        director().setContentScaleFactor(c.factor);
        director().setAssetPixelsPerPoint(c.assetDensity);
        EXPECT_FLOAT_EQ(director().getContentScaleFactor(), c.factor);
        const auto sprite = Sprite::create("tile.png");
        EXPECT_NEAR(sprite->getContentSize().width, c.expected.width, 1e-4f);
        EXPECT_NEAR(sprite->getContentSize().height, c.expected.height, 1e-4f);
    }
}

TEST_F(SpriteFixture, AnAssetDensityThatIsNoNumberOfPixelsIsRefusedWithALogLine) {
    director().setAssetPixelsPerPoint(4.0f);
    for (const float bad : {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        int logged = 0;
        const engine::Log::ScopedCapture capture([&logged](std::string_view, std::string_view) { ++logged; });
        director().setAssetPixelsPerPoint(bad);
        EXPECT_EQ(logged, 1);
        EXPECT_FLOAT_EQ(director().getAssetPixelsPerPoint(), 4.0f);
    }
}

TEST_F(SpriteFixture, MissingPictureGivesAnEmptySpriteAndOneLogLine) {
    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    auto sprite = Sprite::create("level_red_9.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::Zero);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"TEXTURE: cannot load level_red_9.png"}));
    Sprite* added = runEmptyScene()->addChild(std::move(sprite));
    runFrames(1);
    EXPECT_TRUE(backend().getLastFrame().commands.empty());
    EXPECT_FALSE(added->initWithFile("still_missing.png"));
}

TEST_F(SpriteFixture, SetTextureReplacesThePictureAndSize) {
    backend().addPicture("wide.png", 300, 10, true);
    auto sprite = Sprite::create("tile.png");
    EXPECT_TRUE(sprite->setTexture("wide.png"));
    EXPECT_EQ(sprite->getContentSize(), (Size{300.0f, 10.0f}));
    EXPECT_EQ(sprite->getFileName(), "wide.png");
    EXPECT_EQ(sprite->getDumpImage(), "wide.png");
}

TEST_F(SpriteFixture, DrawsAQuadOverItsTransformedContent) {
    Sprite* sprite = runEmptyScene()->addChild(Sprite::create("tile.png"));
    sprite->setPosition(100.0f, 100.0f);
    sprite->setRotation(90.0f);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(51);
    runFrames(1);
    const auto& quad = std::get<engine::SpriteQuad>(backend().getLastFrame().commands.at(0));
    EXPECT_EQ(quad.texture, sprite->getTexture());
    // Bottom-left of the picture turned a quarter clockwise about its centre.
    EXPECT_EQ(quad.corners[0].position, (engine::Vec2{68.0f, 164.0f}));
    EXPECT_EQ(quad.corners[2].position, (engine::Vec2{132.0f, 36.0f}));
    EXPECT_EQ(quad.corners[0].texCoord, (engine::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(quad.corners[0].color, (engine::Color4B{255, 128, 0, 51}));
}

TEST_F(SpriteFixture, FilterSettingGoesToTheSharedTexture) {
    auto first = Sprite::create("tile.png");
    auto second = Sprite::create("tile.png");
    first->setFilter(engine::Texture::Filter::Nearest);
    EXPECT_EQ(second->getTexture()->getFilter(), engine::Texture::Filter::Nearest);
}
