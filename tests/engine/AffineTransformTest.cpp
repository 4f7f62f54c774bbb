#include "engine/core/AffineTransform.hpp"

#include <gtest/gtest.h>

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

namespace {

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST(AffineTransform, ComposesInnerFirst) {
    const AffineTransform scale{2.0f, 0.0f, 0.0f, 3.0f, 0.0f, 0.0f};
    const AffineTransform shift{1.0f, 0.0f, 0.0f, 1.0f, 10.0f, 20.0f};
    expectNear((shift * scale).apply({1.0f, 1.0f}), {12.0f, 23.0f});
    expectNear((scale * shift).apply({1.0f, 1.0f}), {22.0f, 63.0f});
}

TEST(AffineTransform, InverseUndoesTheTransform) {
    const AffineTransform transform{0.0f, -2.0f, 3.0f, 0.0f, 5.0f, -7.0f};
    const Vec2 point{4.0f, -9.0f};
    expectNear(transform.inverted().apply(transform.apply(point)), point);
    const AffineTransform identity = transform * transform.inverted();
    expectNear(identity.apply({1.0f, 2.0f}), {1.0f, 2.0f});
}

TEST(AffineTransform, SingularTransformInvertsToOneNoRectangleHolds) {
    const AffineTransform flat{0.0f, 0.0f, 0.0f, 1.0f, 3.0f, 4.0f};
    const Rect everything{{-1e30f, -1e30f}, {2e30f, 2e30f}};
    for (Vec2 point : {Vec2{0.0f, 0.0f}, Vec2{3.0f, 4.0f}, Vec2{-100.0f, 100.0f}}) {
        EXPECT_FALSE(everything.containsPoint(flat.inverted().apply(point)));
    }
}

TEST(AffineTransform, RectBoundsHoldEveryMappedCorner) {
    // A quarter turn clockwise maps (x, y) to (y, -x).
    const AffineTransform quarter{0.0f, -1.0f, 1.0f, 0.0f, 0.0f, 0.0f};
    const Rect bounds = quarter.applyToRect({{0.0f, 0.0f}, {4.0f, 2.0f}});
    EXPECT_EQ(bounds, (Rect{{0.0f, -4.0f}, {2.0f, 4.0f}}));
}
