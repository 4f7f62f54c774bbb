#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "SeededRandomSource.hpp"
#include "StripePainter.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Sprite.hpp"

#include <gtest/gtest.h>

namespace {

class GameSceneNewBackgroundTest : public GameTestFixture {
protected:
    GameSceneNewBackgroundTest() : GameTestFixture(VT_RESOURCES_DIR) {}
};

} // namespace

TEST_F(GameSceneNewBackgroundTest, TheStripedTextureIsPaintedOnceBeneathEverything) {
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    EXPECT_EQ(backend().getRenderTargetCalls(), 1);
    const engine::Sprite* background = nodes.stripedBackground();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(game->getChildren().front().get(), background);
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240.0f, 160.0f}));
    EXPECT_EQ(background->getContentSize(), (engine::Size{512.0f, 512.0f}));
    ASSERT_NE(background->getTexture(), nullptr);
    EXPECT_EQ(background->getTexture()->getPixelWidth(), 512);
    EXPECT_EQ(background->getTexture()->getFilter(), engine::Texture::Filter::Linear);

    // The seeded source's first value decides the count.
    SeededRandomSource sameSeed(kSeed);
    EXPECT_EQ(game->getStripeCount(), StripePainter::stripeCountFor(sameSeed.nextRandomValue()));

    runFrames(10);
    EXPECT_EQ(backend().getCustomStepsRun(), 1);
    EXPECT_EQ(backend().getRenderTargetCalls(), 1);
}
