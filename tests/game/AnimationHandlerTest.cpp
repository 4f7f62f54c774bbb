#include "AnimationHandler.hpp"

#include "EngineTestFixture.hpp"
#include "ScriptedRandomSource.hpp"
#include "SeededRandomSource.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using Direction = AnimationHandler::Direction;

class AnimationHandlerTest : public EngineTestFixture {
protected:
    AnimationHandlerTest() {
        scene = runEmptyScene();
        node = scene->addChild(engine::Node::create());
        node->setPosition(100.0f, 100.0f);
    }

    std::unique_ptr<engine::CallFunc> countingEnd() {
        return engine::CallFunc::create([this](engine::Node*) { ++ends; });
    }

    // Looked up among the scene's children: a removed node is destroyed and must not be touched.
    [[nodiscard]] bool attached() const {
        const auto& children = scene->getChildren();
        return std::any_of(children.begin(), children.end(), [this](const auto& child) { return child.get() == node; });
    }

    AnimationHandler& handler = *AnimationHandler::getInstance();
    engine::Scene* scene = nullptr;
    engine::Node* node = nullptr;
    int ends = 0;
};

TEST(AnimationHandler, DirectionTableHoldsSinglePrecisionRadiansAndTheirUnitVectors) {
    struct Case {
        Direction direction;
        int degrees;
        float x;
        float y;
    };
    const Case cases[] = {
        {Direction::LEFT, 180, -1.0f, 0.0f},
        {Direction::RIGHT, 0, 1.0f, 0.0f},
        {Direction::UP, 90, 0.0f, 1.0f},
        {Direction::DOWN, 270, 0.0f, -1.0f},
        {Direction::LEFT_UP, 135, -0.7071f, 0.7071f},
        {Direction::LEFT_UP_STEEP, 112, -0.3746f, 0.9272f},
        {Direction::LEFT_UP_FLAT, 158, -0.9272f, 0.3746f},
        {Direction::LEFT_DOWN, 225, -0.7071f, -0.7071f},
        {Direction::LEFT_DOWN_FLAT, 202, -0.9272f, -0.3746f},
        {Direction::LEFT_DOWN_STEEP, 248, -0.3746f, -0.9272f},
        {Direction::RIGHT_UP, 45, 0.7071f, 0.7071f},
        {Direction::RIGHT_UP_STEEP, 68, 0.3746f, 0.9272f},
        {Direction::RIGHT_UP_FLAT, 22, 0.9272f, 0.3746f},
        {Direction::RIGHT_DOWN, 315, 0.7071f, -0.7071f},
        {Direction::RIGHT_DOWN_FLAT, 338, 0.9272f, -0.3746f},
        {Direction::RIGHT_DOWN_STEEP, 292, 0.3746f, -0.9272f},
    };
    const AnimationHandler& handler = *AnimationHandler::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const auto index = static_cast<std::size_t>(c.direction);
        const float radians = static_cast<float>(c.degrees * 3.14159265358979323846 / 180.0);
        EXPECT_EQ(handler.getDirectionAngles()[index], radians);
        const engine::Vec2 unit = handler.getDirectionVectors()[index];
        // Within a few units in the last place: an optimising build may fold the test's own
        // sine at compile time, rounded differently from the library's at run time.
        EXPECT_FLOAT_EQ(unit.x, std::cos(radians));
        EXPECT_FLOAT_EQ(unit.y, std::sin(radians));
        EXPECT_NEAR(unit.x, c.x, 1e-4f);
        EXPECT_NEAR(unit.y, c.y, 1e-4f);
    }
}

TEST_F(AnimationHandlerTest, MovesAlongTheDirectionWhileTurningToTheAngle) {
    handler.animate(node, Direction::RIGHT_UP, 10.0f, 0.5f, 0.5f, 90.0f, nullptr, false);
    runSeconds(0.25f);
    EXPECT_NEAR(node->getPositionX(), 100.0f + 5.0f * 0.7071f, 1e-3f);
    EXPECT_NEAR(node->getRotation(), 45.0f, 1e-3f);
    runSeconds(0.25f);
    EXPECT_NEAR(node->getPositionX(), 100.0f + 10.0f * 0.7071f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 100.0f + 10.0f * 0.7071f, 1e-3f);
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
}

TEST_F(AnimationHandlerTest, ZeroDistanceStillTurns) {
    handler.animate(node, Direction::LEFT, 0.0f, 1.0f, 1.0f, 90.0f, nullptr, false);
    runSeconds(1.0f);
    EXPECT_EQ(node->getPosition(), (engine::Vec2{100.0f, 100.0f}));
    EXPECT_FLOAT_EQ(node->getRotation(), 90.0f);
}

TEST_F(AnimationHandlerTest, EndStepWaitsForTheLongerOfMoveAndTurn) {
    struct Case {
        float move;
        float turn;
    };
    for (const Case c : {Case{0.5f, 1.0f}, Case{1.0f, 0.5f}}) {
        SCOPED_TRACE(c.move);
        ends = 0;
        handler.animate(node, Direction::UP, 10.0f, c.move, c.turn, 30.0f, countingEnd(), false);
        runSeconds(0.9f);
        EXPECT_EQ(ends, 0);
        runSeconds(0.1f);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(AnimationHandlerTest, DefaultEndStepRemovesOnlyWhenAskedAndNoEndIsGiven) {
    struct Case {
        bool removeOnEnd;
        bool giveEnd;
        bool removed;
    };
    const Case cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.removeOnEnd << c.giveEnd);
        node = scene->addChild(engine::Node::create());
        handler.animate(node, Direction::DOWN, 5.0f, 0.2f, 0.1f, 0.0f, c.giveEnd ? countingEnd() : nullptr,
                        c.removeOnEnd);
        runSeconds(0.15f);
        EXPECT_TRUE(attached());
        runSeconds(0.1f);
        EXPECT_EQ(!attached(), c.removed);
    }
}

TEST_F(AnimationHandlerTest, TwoLegsRunOneAfterTheOtherAndRemoveOnlyAfterTheSecond) {
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        node = scene->addChild(engine::Node::create());
        node->setPosition(100.0f, 50.0f);
        handler.animateInTwoDir(node, Direction::LEFT, Direction::RIGHT, 100.0f, 10.0f, 0.2f, 0.08f, 0.0f, 0.0f, 0.0f,
                                0.0f, remove);
        runSeconds(0.2f);
        EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-3f);
        EXPECT_TRUE(attached());
        runSeconds(0.1f);
        EXPECT_EQ(!attached(), remove);
        if (!remove) {
            EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3f);
        }
    }
}

TEST_F(AnimationHandlerTest, SecondLegTurnsBackToItsOwnAbsoluteAngle) {
    handler.animateInTwoDir(node, Direction::DOWN, Direction::UP, 42.0f, 10.0f, 1.0f, 1.0f, 1.0f, 1.0f, 180.0f, 0.0f,
                            false);
    runSeconds(1.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 180.0f);
    EXPECT_NEAR(node->getPositionY(), 58.0f, 1e-3f);
    runSeconds(1.0f);
    EXPECT_FLOAT_EQ(std::fmod(node->getRotation(), 360.0f), 0.0f);
    EXPECT_NEAR(node->getPositionY(), 68.0f, 1e-3f);
    EXPECT_TRUE(attached());
}

TEST_F(AnimationHandlerTest, RotateToTurnsTheShorterWay) {
    struct Case {
        float target;
        float halfway;
    };
    // 360 from upright is no turn at all; 270 is a quarter turn back.
    for (const Case c : {Case{360.0f, 0.0f}, Case{270.0f, -45.0f}, Case{180.0f, 90.0f}}) {
        SCOPED_TRACE(c.target);
        node->setRotation(0.0f);
        handler.animate(node, Direction::RIGHT, 0.0f, 1.0f, 1.0f, c.target, nullptr, false);
        runSeconds(0.5f);
        EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3f);
        runSeconds(0.5f);
    }
}

TEST_F(AnimationHandlerTest, ScaleStepsMultiplyAndRemoveOnlyAfterTheSecond) {
    for (bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        node = scene->addChild(engine::Node::create());
        node->setScale(2.0f);
        handler.scaleOnTopOfAnother(node, 1.5f, 1.5f, 1.0f, 1.0f / 1.5f, 1.0f / 1.5f, 0.5f, remove);
        runSeconds(1.0f);
        EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
        EXPECT_TRUE(attached());
        runSeconds(0.5f);
        EXPECT_EQ(!attached(), remove);
        if (!remove) {
            EXPECT_NEAR(node->getScaleY(), 2.0f, 1e-5f);
        }
    }
}

TEST_F(AnimationHandlerTest, ScaleWithCallbackRunsTheCallbackAndKeepsTheNode) {
    handler.scaleOnTopOfAnotherWithCallback(node, 3.0f, 0.5f, 1.0f, true, countingEnd());
    runSeconds(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    EXPECT_TRUE(attached());
}

TEST_F(AnimationHandlerTest, RotateWithCallbackIgnoresItsThirdArgument) {
    for (float ignored : {0.0f, 2.0f, 99.0f}) {
        SCOPED_TRACE(ignored);
        node->setRotation(0.0f);
        ends = 0;
        handler.rotateWithCallback(node, 12.0f, ignored, 2.0f, countingEnd());
        runSeconds(1.0f);
        EXPECT_NEAR(node->getRotation(), 6.0f, 1e-3f);
        runSeconds(1.0f);
        EXPECT_FLOAT_EQ(node->getRotation(), 12.0f);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(AnimationHandlerTest, DirectionOutsideTheTableMovesNothing) {
    handler.animate(node, static_cast<Direction>(16), 50.0f, 0.1f, 0.1f, 0.0f, countingEnd(), false);
    runSeconds(0.2f);
    EXPECT_EQ(node->getPosition(), (engine::Vec2{100.0f, 100.0f}));
    EXPECT_EQ(ends, 1);
}

TEST(AnimationHandler, RandomDirectionIsOneDrawFromZeroToFifteen) {
    ScriptedRandomSource scripted({7, 15});
    EXPECT_EQ(AnimationHandler::getRandomDirection(scripted), 7);
    EXPECT_EQ(AnimationHandler::getRandomDirection(scripted), 15);
    ASSERT_EQ(scripted.pointRequests().size(), 2u);
    EXPECT_EQ(scripted.pointRequests()[0], (std::pair<int, int>{0, 15}));

    SeededRandomSource seeded(99u);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int direction = AnimationHandler::getRandomDirection(seeded);
        ASSERT_GE(direction, 0);
        ASSERT_LE(direction, 15);
        seen.insert(direction);
    }
    EXPECT_EQ(seen.size(), 16u);
}

} // namespace
