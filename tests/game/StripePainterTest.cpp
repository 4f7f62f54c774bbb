/*
 * Checks the triangles of a painter that covers a texture with slanting stripes, from the choice
 * of the stripe count to the draw call. A stripe is two triangles, so n stripes give 6n vertices,
 * listed stripe by stripe from the left. The geometry is read from vertices(), and draw() is then
 * compared with it through a context that records what it receives.
 */
#include "StripePainter.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

constexpr engine::Color4F kStripe{0.5f, 0.25f, 1.0f, 1.0f};

// Keeps what a draw step draws.
class RecordingContext : public engine::CustomDrawContext {
public:
    // Keeps a copy of each batch, so the number of entries equals the number of draw calls.
    void drawTriangles(const std::vector<engine::ColoredVertex>& vertices) override { drawn.push_back(vertices); }

    std::vector<std::vector<engine::ColoredVertex>> drawn;
};

} // namespace

TEST(StripePainter, TheCountIsTwoFourSixOrEightByTheLowTwoBits) {
    struct Case {
        unsigned value;
        int stripes;
    };
    for (const Case& c : {Case{0u, 2}, Case{1u, 4}, Case{2u, 6}, Case{3u, 8}, Case{0xfffffffcu, 2},
                          Case{0xffffffffu, 8}, Case{0x12345677u, 8}}) {
        // The count is twice the low two bits plus two: 0x12345677 ends in binary 11, so 2 x 3 + 2
        // = 8, while 0xfffffffc ends in 00 and gives 2. The higher bits have no effect.
        EXPECT_EQ(StripePainter::stripeCountFor(c.value), c.stripes) << c.value;
    }
}

TEST(StripePainter, StripesAreParallelogramsSlantingDownToTheRight) {
    const std::vector<engine::ColoredVertex> two = StripePainter(kStripe, 512.0f, 512.0f, 2).vertices();
    ASSERT_EQ(two.size(), 12u);
    // dx 512, stripe width 256, starting one texture height to the left.
    const std::vector<engine::Vec2> expected{{-512.0f, 512.0f}, {-256.0f, 512.0f}, {0.0f, 0.0f},   {-256.0f, 512.0f},
                                             {0.0f, 0.0f},      {256.0f, 0.0f},    {0.0f, 512.0f}, {256.0f, 512.0f},
                                             {512.0f, 0.0f},    {256.0f, 512.0f},  {512.0f, 0.0f}, {768.0f, 0.0f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(two[i].position, expected[i]) << i;
        EXPECT_EQ(two[i].color, engine::toColor4B(kStripe)) << i;
    }

    const std::vector<engine::ColoredVertex> eight = StripePainter(kStripe, 512.0f, 512.0f, 8).vertices();
    ASSERT_EQ(eight.size(), 48u);
    // dx 128, stripe width 64.
    EXPECT_EQ(eight[1].position.x - eight[0].position.x, 64.0f);
    EXPECT_EQ(eight[6].position.x - eight[0].position.x, 128.0f);
    // Vertex 42 is the first of the eighth stripe, since 7 x 6 = 42, and lies at -512 + 896 = 384.
    EXPECT_EQ(eight[42].position, (engine::Vec2{-512.0f + 7.0f * 128.0f, 512.0f}));
}

TEST(StripePainter, MoreStripesThanTheStepHoldsPaintNone) {
    EXPECT_EQ(StripePainter(kStripe, 512.0f, 512.0f, 16).vertices().size(), 96u);
    // Sixteen is the largest count that paints. One more gives nothing at all, not the first
    // sixteen stripes.
    EXPECT_TRUE(StripePainter(kStripe, 512.0f, 512.0f, 17).vertices().empty());
    EXPECT_TRUE(StripePainter(kStripe, 512.0f, 512.0f, 0).vertices().empty());
    // Counts whose vertex count overflows an int.
    EXPECT_TRUE(StripePainter(kStripe, 512.0f, 512.0f, std::numeric_limits<int>::max() / 6 + 1).vertices().empty());
    // Six times either count is beyond the int range: 357913942 x 6 = 2147483652, just over
    // 2147483647. A product that wrapped to a negative number would slip under an upper limit on
    // vertices, so these counts must be refused too.
    EXPECT_TRUE(StripePainter(kStripe, 512.0f, 512.0f, std::numeric_limits<int>::max()).vertices().empty());
}

TEST(StripePainter, DrawingPaintsItsTrianglesInOneCall) {
    // Width and height differ here, so mixing them up would show in the positions checked at the
    // end.
    const StripePainter painter(kStripe, 512.0f, 256.0f, 4);
    RecordingContext context;
    painter.draw(context);
    ASSERT_EQ(context.drawn.size(), 1u);
    ASSERT_EQ(context.drawn.front().size(), 24u);
    const std::vector<engine::ColoredVertex> expected = painter.vertices();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(context.drawn.front()[i].position, expected[i].position) << i;
        EXPECT_EQ(context.drawn.front()[i].color, expected[i].color) << i;
    }
    // A texture half as high: the stripes start 256 to the left and slant over 256.
    EXPECT_EQ(expected[0].position, (engine::Vec2{-256.0f, 256.0f}));
    EXPECT_EQ(expected[2].position, (engine::Vec2{0.0f, 0.0f}));
}
