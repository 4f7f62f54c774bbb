#include "GameSceneNew.hpp"
#include "GameTestFixture.hpp"
#include "SeededRandomSource.hpp"
#include "engine/Sprite.hpp"
#include "engine/Texture.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

class GameSceneNewBackgroundTest : public GameTestFixture {
protected:
    GameSceneNewBackgroundTest() : GameTestFixture(VT_RESOURCES_DIR) {}
};

constexpr engine::Color4F kStripe{0.5f, 0.25f, 1.0f, 1.0f};

} // namespace

TEST(GameSceneNew, TheCountIsTwoFourSixOrEightByTheLowTwoBits) {
    struct Case {
        unsigned value;
        int stripes;
    };
    for (const Case& c : {Case{0u, 2}, Case{1u, 4}, Case{2u, 6}, Case{3u, 8}, Case{0xfffffffcu, 2},
                          Case{0xffffffffu, 8}, Case{0x12345677u, 8}}) {
        EXPECT_EQ(GameSceneNew::stripeCountFor(c.value), c.stripes) << c.value;
    }
}

TEST(GameSceneNew, StripesAreParallelogramsSlantingDownToTheRight) {
    const std::vector<engine::ColoredVertex> two = GameSceneNew::stripeVertices(kStripe, 512.0f, 512.0f, 2);
    ASSERT_EQ(two.size(), 12u);
    // dx 512, stripe width 256, starting one texture height to the left.
    const std::vector<engine::Vec2> expected{{-512.0f, 512.0f}, {-256.0f, 512.0f}, {0.0f, 0.0f},   {-256.0f, 512.0f},
                                             {0.0f, 0.0f},      {256.0f, 0.0f},    {0.0f, 512.0f}, {256.0f, 512.0f},
                                             {512.0f, 0.0f},    {256.0f, 512.0f},  {512.0f, 0.0f}, {768.0f, 0.0f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(two[i].position, expected[i]) << i;
        EXPECT_EQ(two[i].color, engine::toColor4B(kStripe)) << i;
    }

    const std::vector<engine::ColoredVertex> eight = GameSceneNew::stripeVertices(kStripe, 512.0f, 512.0f, 8);
    ASSERT_EQ(eight.size(), 48u);
    // dx 128, stripe width 64.
    EXPECT_EQ(eight[1].position.x - eight[0].position.x, 64.0f);
    EXPECT_EQ(eight[6].position.x - eight[0].position.x, 128.0f);
    EXPECT_EQ(eight[42].position, (engine::Vec2{-512.0f + 7.0f * 128.0f, 512.0f}));
}

TEST(GameSceneNew, MoreStripesThanTheStepHoldsPaintNone) {
    EXPECT_EQ(GameSceneNew::stripeVertices(kStripe, 512.0f, 512.0f, 16).size(), 96u);
    EXPECT_TRUE(GameSceneNew::stripeVertices(kStripe, 512.0f, 512.0f, 17).empty());
    EXPECT_TRUE(GameSceneNew::stripeVertices(kStripe, 512.0f, 512.0f, 0).empty());
}

TEST_F(GameSceneNewBackgroundTest, TheStripedTextureIsPaintedOnceBeneathEverything) {
    GameSceneNew* game = startGame();
    EXPECT_EQ(backend().getRenderTargetCalls(), 1);
    const engine::Sprite* background = game->getStripedBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(game->getChildren().front().get(), background);
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240.0f, 160.0f}));
    EXPECT_EQ(background->getContentSize(), (engine::Size{512.0f, 512.0f}));
    ASSERT_NE(background->getTexture(), nullptr);
    EXPECT_EQ(background->getTexture()->getPixelWidth(), 512);
    EXPECT_EQ(background->getTexture()->getFilter(), engine::Texture::Filter::Linear);

    // The seeded source's first value decides the count.
    SeededRandomSource sameSeed(kSeed);
    EXPECT_EQ(game->getStripeCount(), GameSceneNew::stripeCountFor(sameSeed.nextRandomValue()));

    runFrames(10);
    EXPECT_EQ(backend().getCustomStepsRun(), 1);
    EXPECT_EQ(backend().getRenderTargetCalls(), 1);
}
