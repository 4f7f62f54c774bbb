#include "engine/scene/DrawNode.hpp"

#include "EngineTestFixture.hpp"
#include "engine/scene/Scene.hpp"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

using engine::Color4F;
using engine::DrawNode;
using engine::Vec2;

namespace {
const std::vector<Vec2> kSquare{{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}};
const Color4F kRed{1.0f, 0.0f, 0.0f, 0.5f};
const Color4F kGrey{0.65f, 0.65f, 0.65f, 1.0f};

const engine::TriangleBatch& onlyBatch(const engine::DrawList& list) {
    return std::get<engine::TriangleBatch>(list.commands.at(0));
}
} // namespace

class DrawNodeFixture : public EngineTestFixture {};

TEST_F(DrawNodeFixture, PolygonIsFilledAndOutlined) {
    DrawNode* node = runEmptyScene()->addChild(DrawNode::create(2.0f));
    node->setPosition(100.0f, 100.0f);
    node->drawPolygon(kSquare, kRed, 1.0f, kGrey);
    runFrames(1);
    const auto& batch = onlyBatch(backend().getLastFrame());
    // Two fill triangles, then two per edge for the outline.
    ASSERT_EQ(batch.vertices.size(), 6u + 4u * 6u);
    EXPECT_EQ(batch.vertices[0].position, (Vec2{100.0f, 100.0f}));
    EXPECT_EQ(batch.vertices[0].color, (engine::Color4B{255, 0, 0, 128}));
    EXPECT_EQ(batch.vertices[6].color, (engine::Color4B{166, 166, 166, 255}));
}

TEST_F(DrawNodeFixture, LinesTakeTheLineWidthAndSegmentsTheirRadius) {
    DrawNode* node = runEmptyScene()->addChild(DrawNode::create(2.0f));
    node->drawLine({0.0f, 0.0f}, {10.0f, 0.0f}, kGrey);
    node->drawSegment({0.0f, 0.0f}, {0.0f, 10.0f}, 3.0f, kGrey);
    ASSERT_EQ(node->getLines().size(), 2u);
    EXPECT_EQ(node->getLines()[0].width, 2.0f);
    EXPECT_EQ(node->getLines()[1].width, 6.0f);
    runFrames(1);
    const auto& batch = onlyBatch(backend().getLastFrame());
    ASSERT_EQ(batch.vertices.size(), 12u);
    EXPECT_EQ(batch.vertices[0].position, (Vec2{0.0f, -1.0f}));
    EXPECT_EQ(batch.vertices[6].position, (Vec2{3.0f, 0.0f}));
}

TEST_F(DrawNodeFixture, ClearForgetsEverything) {
    DrawNode* node = runEmptyScene()->addChild(DrawNode::create());
    node->drawSolidPoly(kSquare, kRed);
    node->drawPoly(kSquare, true, kGrey);
    EXPECT_EQ(node->getLines().size(), 4u);
    node->clear();
    runFrames(1);
    EXPECT_TRUE(node->getPolygons().empty());
    EXPECT_TRUE(backend().getLastFrame().commands.empty());
}

TEST_F(DrawNodeFixture, DegeneratePolygonsAreIgnored) {
    DrawNode* node = runEmptyScene()->addChild(DrawNode::create());
    node->drawSolidPoly({}, kRed);
    node->drawSolidPoly({{1.0f, 1.0f}}, kRed);
    EXPECT_TRUE(node->getPolygons().empty());
    node->drawLine({1.0f, 1.0f}, {1.0f, 1.0f}, kRed);
    runFrames(1);
    EXPECT_TRUE(onlyBatch(backend().getLastFrame()).vertices.empty());
}

TEST_F(DrawNodeFixture, KeptTrianglesFollowEveryChangeOfShapePlaceAndOpacity) {
    engine::Scene* scene = runEmptyScene();
    DrawNode* node = scene->addChild(DrawNode::create());
    node->drawSolidPoly(kSquare, kRed);
    runFrames(1);
    const std::vector<engine::ColoredVertex> first = onlyBatch(backend().getLastFrame()).vertices;
    ASSERT_EQ(first.size(), 6u);
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec2 firstCorner;
        std::uint8_t alpha;
        std::size_t vertices;
    };
    const Case cases[] = {
        {"moved", [node] { node->setPosition(5.0f, 0.0f); }, {5.0f, 0.0f}, 128, 6},
        {"its parent moved", [scene] { scene->setPosition(0.0f, 7.0f); }, {5.0f, 7.0f}, 128, 6},
        {"faded", [node] { node->setOpacity(128); }, {5.0f, 7.0f}, 64, 6},
        {"a line added",
         [node] {
             node->drawLine({0.0f, 0.0f}, {10.0f, 0.0f}, kGrey);
         },
         {5.0f, 7.0f},
         64,
         12},
        {"cleared and drawn again",
         [node] {
             node->clear();
             node->drawSolidRect({1.0f, 1.0f}, {2.0f, 2.0f}, kRed);
         },
         {6.0f, 8.0f},
         64,
         6},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        item.change();
        runFrames(1);
        const auto& batch = onlyBatch(backend().getLastFrame());
        ASSERT_EQ(batch.vertices.size(), item.vertices);
        EXPECT_EQ(batch.vertices[0].position, item.firstCorner);
        EXPECT_EQ(batch.vertices[0].color.a, item.alpha);
    }
}
