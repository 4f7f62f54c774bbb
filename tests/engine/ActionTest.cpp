#include "EngineTestFixture.hpp"
#include "engine/actions/CallFunc.hpp"
#include "engine/actions/DelayTime.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/actions/RotateTo.hpp"
#include "engine/actions/ScaleBy.hpp"
#include "engine/actions/Sequence.hpp"
#include "engine/actions/Spawn.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"

#include <cctype>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using engine::CallFunc;
using engine::FiniteTimeAction;
using engine::MoveBy;
using engine::Node;
using engine::RotateTo;
using engine::ScaleBy;
using engine::Vec2;

namespace {

template <typename... Actions>
std::vector<std::unique_ptr<FiniteTimeAction>> actions(Actions... parts) {
    std::vector<std::unique_ptr<FiniteTimeAction>> list;
    (list.push_back(std::move(parts)), ...);
    return list;
}

class ActionFixture : public EngineTestFixture {
protected:
    ActionFixture() { m_node = runEmptyScene()->addChild(Node::create()); }

    Node* node() { return m_node; }

    // Runs frames until the node has no action left; returns how many ran (capped).
    int framesUntilIdle(int cap = 1000) {
        int frames = 0;
        while (m_node->getNumberOfRunningActions() > 0 && frames < cap) {
            runFrames(1);
            ++frames;
        }
        return frames;
    }

private:
    Node* m_node = nullptr;
};

} // namespace

// --- Timing --------------------------------------------------------------------------------------

struct DurationCase {
    float duration;
    int frames;
};

class ActionTiming : public ActionFixture, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(ActionTiming, MoveByEndsInItsLastFrameExactlyOnTheEndValue) {
    const DurationCase c = GetParam();
    node()->setPosition(3.0f, 4.0f);
    node()->runAction(MoveBy::create(c.duration, {100.0f, -50.0f}));
    if (c.frames > 1) {
        runFrames(c.frames - 1);
        EXPECT_EQ(node()->getNumberOfRunningActions(), 1u);
        EXPECT_NE(node()->getPosition(), (Vec2{103.0f, -46.0f}));
    }
    runFrames(c.frames > 1 ? 1 : c.frames);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node()->getPosition(), (Vec2{103.0f, -46.0f}));
}

INSTANTIATE_TEST_SUITE_P(Durations, ActionTiming,
                         ::testing::Values(DurationCase{0.5f, 30}, DurationCase{1.0f, 60}, DurationCase{0.2f, 12},
                                           DurationCase{0.08f, 5}, DurationCase{2.0f, 120}, DurationCase{0.0f, 1}));

TEST_F(ActionFixture, MoveByAdvancesAtConstantSpeed) {
    node()->runAction(MoveBy::create(1.0f, {60.0f, 0.0f}));
    for (int frame = 1; frame <= 59; ++frame) {
        runFrames(1);
        ASSERT_NEAR(node()->getPositionX(), static_cast<float>(frame), 1e-3f) << "frame " << frame;
    }
}

TEST_F(ActionFixture, ZeroLengthFramesDoNotAdvance) {
    node()->runAction(MoveBy::create(0.5f, {30.0f, 0.0f}));
    runFrames(10, 0.0f);
    EXPECT_EQ(node()->getPositionX(), 0.0f);
    EXPECT_EQ(framesUntilIdle(), 30);
}

TEST_F(ActionFixture, MovesRunningTogetherAddUp) {
    node()->runAction(MoveBy::create(0.5f, {10.0f, 0.0f}));
    node()->runAction(MoveBy::create(0.25f, {20.0f, 5.0f}));
    runFrames(30);
    EXPECT_EQ(node()->getPosition(), (Vec2{30.0f, 5.0f}));
}

TEST_F(ActionFixture, MoveByKeepsAMoveMadeMeanwhile) {
    node()->runAction(MoveBy::create(0.5f, {10.0f, 0.0f}));
    runFrames(15);
    node()->setPosition(node()->getPosition() + Vec2{100.0f, 0.0f});
    runFrames(15);
    EXPECT_NEAR(node()->getPositionX(), 110.0f, 1e-4f);
}

TEST_F(ActionFixture, StoppedActionLeavesTheNodeWhereItWas) {
    bool called = false;
    node()->runAction(engine::Sequence::createWithTwoActions(MoveBy::create(0.5f, {30.0f, 0.0f}),
                                                             CallFunc::create([&called](Node*) { called = true; })));
    runFrames(15);
    node()->stopAllActions();
    runFrames(30);
    EXPECT_NEAR(node()->getPositionX(), 15.0f, 1e-4f);
    EXPECT_FALSE(called);
}

// --- Rotate-to -----------------------------------------------------------------------------------

struct RotateCase {
    const char* label;
    float start;
    float target;
    float delta;
    float end;
};

class RotateToRule : public ActionFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotateToRule, TurnsTheShorterWay) {
    const RotateCase c = GetParam();
    node()->setRotation(c.start);
    auto rotate = RotateTo::create(0.5f, c.target);
    RotateTo* raw = rotate.get();
    node()->runAction(std::move(rotate));
    runFrames(15);
    EXPECT_FLOAT_EQ(raw->getDelta(), c.delta);
    EXPECT_NEAR(node()->getRotation(), std::fmod(c.start, 360.0f) + c.delta / 2.0f, 1e-3f);
    runFrames(15);
    EXPECT_EQ(node()->getRotation(), c.end);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotateToRule,
                         ::testing::Values(RotateCase{"fullTurnFromUprightDoesNotTurn", 0.0f, 360.0f, 0.0f, 0.0f},
                                           RotateCase{"threeQuartersTurnsBack", 0.0f, 270.0f, -90.0f, -90.0f},
                                           RotateCase{"halfTurnGoesForward", 0.0f, 180.0f, 180.0f, 180.0f},
                                           RotateCase{"halfTurnBackFrom180", 180.0f, 0.0f, -180.0f, 0.0f},
                                           RotateCase{"alreadyThere", 12.0f, 12.0f, 0.0f, 12.0f},
                                           RotateCase{"swingAcrossUpright", 12.0f, -12.0f, -24.0f, -12.0f},
                                           RotateCase{"reducedModulo360", 370.0f, 0.0f, -10.0f, 0.0f},
                                           // The reduction keeps the sign: -350 stays -350, and 350 becomes -10.
                                           RotateCase{"negativeKeepsItsSign", -350.0f, 0.0f, -10.0f, -360.0f},
                                           RotateCase{"belowMinus180AddsATurn", 100.0f, -120.0f, 140.0f, 240.0f}),
                         [](const ::testing::TestParamInfo<RotateCase>& param) {
                             return std::string(param.param.label);
                         });

TEST_F(ActionFixture, RotateToHalfTurnThenBackTurnsForwardThenBackward) {
    node()->runAction(
        engine::Sequence::createWithTwoActions(RotateTo::create(0.4f, 180.0f), RotateTo::create(0.4f, 0.0f)));
    runFrames(6);
    EXPECT_NEAR(node()->getRotation(), 45.0f, 1e-3f);
    runFrames(24);
    EXPECT_NEAR(node()->getRotation(), 135.0f, 1e-3f);
    runFrames(18);
    EXPECT_EQ(node()->getRotation(), 0.0f);
}

// --- Scale-by ------------------------------------------------------------------------------------

TEST_F(ActionFixture, ScaleByMultipliesAndLandsOnTheProduct) {
    node()->setScale(0.7f, 1.3f);
    node()->runAction(ScaleBy::create(0.25f, 1.5f, 3.0f));
    runFrames(15);
    EXPECT_EQ(node()->getScaleX(), 0.7f * 1.5f);
    EXPECT_EQ(node()->getScaleY(), 1.3f * 3.0f);
}

TEST_F(ActionFixture, ScaleByKeepsAScaleSetMeanwhile) {
    struct Case {
        const char* name;
        float setX;
        float setY;
    };
    // Half way through a growth by 1.5 (at 1.25), the scale is set to twice what it was, once on
    // both axes and once on one: the growth goes on from there and ends on 2.5, resp. 2.5 x 1.5.
    const Case cases[] = {{"both axes", 2.5f, 2.5f}, {"one axis", 2.5f, 1.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node()->stopAllActions();
        node()->setScale(1.0f);
        node()->runAction(ScaleBy::create(0.5f, 1.5f));
        runFrames(15);
        ASSERT_NEAR(node()->getScaleX(), 1.25f, 1e-5f);
        node()->setScale(c.setX, c.setY);
        runFrames(15);
        EXPECT_NEAR(node()->getScaleX(), c.setX * 1.5f / 1.25f, 1e-5f);
        EXPECT_NEAR(node()->getScaleY(), c.setY * 1.5f / 1.25f, 1e-5f);
    }
}

TEST_F(ActionFixture, ScaleByInSequenceScalesRelativeToTheFirstResult) {
    node()->runAction(
        engine::Sequence::createWithTwoActions(ScaleBy::create(0.2f, 1.5f), ScaleBy::create(0.2f, 1.0f / 1.5f)));
    runFrames(12);
    EXPECT_EQ(node()->getScale(), 1.5f);
    runFrames(12);
    EXPECT_NEAR(node()->getScale(), 1.0f, 1e-6f);
}

// --- Spawn and sequence --------------------------------------------------------------------------

struct SpawnCase {
    float moveDuration;
    float rotateDuration;
    int endFrame;
};

class SpawnTiming : public ActionFixture, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnTiming, EndsWithItsLongerAction) {
    const SpawnCase c = GetParam();
    int calledInFrame = 0;
    int frame = 0;
    node()->runAction(engine::Sequence::createWithTwoActions(
        engine::Spawn::createWithTwoActions(MoveBy::create(c.moveDuration, {50.0f, 0.0f}),
                                            RotateTo::create(c.rotateDuration, 90.0f)),
        CallFunc::create([&](Node*) { calledInFrame = frame; })));
    while (frame < 200 && calledInFrame == 0) {
        ++frame;
        runFrames(1);
    }
    EXPECT_EQ(calledInFrame, c.endFrame);
    EXPECT_EQ(node()->getPosition(), (Vec2{50.0f, 0.0f}));
    EXPECT_EQ(node()->getRotation(), 90.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpawnTiming,
                         ::testing::Values(SpawnCase{0.2f, 0.5f, 30}, SpawnCase{0.5f, 0.2f, 30},
                                           SpawnCase{0.2f, 0.0f, 12}, SpawnCase{0.0f, 0.0f, 1}));

TEST_F(ActionFixture, SpawnWithAnInstantRotationTurnsInTheFirstFrame) {
    node()->runAction(
        engine::Spawn::createWithTwoActions(MoveBy::create(0.2f, {10.0f, 0.0f}), RotateTo::create(0.0f, 45.0f)));
    runFrames(1);
    EXPECT_EQ(node()->getRotation(), 45.0f);
    EXPECT_LT(node()->getPositionX(), 10.0f);
}

TEST_F(ActionFixture, SequenceCarriesLeftOverTimeIntoTheNextPart) {
    node()->runAction(engine::Sequence::createWithTwoActions(MoveBy::create(0.25f, {10.0f, 0.0f}),
                                                             MoveBy::create(0.25f, {10.0f, 0.0f})));
    runFrames(3, 0.1f);
    // 0.3 s: the first part ended at 0.25 and the second has had 0.05 of its 0.25.
    EXPECT_NEAR(node()->getPositionX(), 12.0f, 1e-3f);
    runFrames(2, 0.1f);
    EXPECT_EQ(node()->getPositionX(), 20.0f);
    EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionFixture, SequenceRunsCallbacksInTheFrameItReachesThem) {
    std::vector<std::string> calls;
    int frame = 0;
    const auto record = [&calls, &frame](const char* name) {
        return CallFunc::create([&calls, &frame, name](Node*) { calls.push_back(name + std::to_string(frame)); });
    };
    node()->runAction(
        engine::Sequence::create(actions(record("a"), MoveBy::create(2.0f / 60.0f, {2.0f, 0.0f}), record("b"),
                                         record("c"), engine::DelayTime::create(0.05f), record("d"))));
    for (frame = 1; frame <= 6; ++frame) {
        runFrames(1);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b2", "c2", "d5"}));
}

TEST_F(ActionFixture, CallbackGetsTheNodeItRunsOn) {
    Node* seen = nullptr;
    node()->runAction(CallFunc::create([&seen](Node* target) { seen = target; }));
    runFrames(1);
    EXPECT_EQ(seen, node());
}

TEST_F(ActionFixture, CallbackStartingAnotherActionRunsItFromTheNextFrame) {
    node()->runAction(CallFunc::create([](Node* target) { target->runAction(MoveBy::create(0.5f, {30.0f, 0.0f})); }));
    runFrames(1);
    EXPECT_EQ(node()->getPositionX(), 0.0f);
    EXPECT_EQ(framesUntilIdle(), 30);
    EXPECT_EQ(node()->getPositionX(), 30.0f);
}

// --- When an action starts --------------------------------------------------------------------

namespace {

// A node whose per-frame update can start an action, as a game's update step might.
class UpdatingNode : public Node {
public:
    void update(float /*dt*/) override {
        if (startInUpdate) {
            startInUpdate();
            startInUpdate = nullptr;
        }
    }
    std::function<void()> startInUpdate;
};

struct StarterCase {
    const char* name;
    // Arranges for `start` to be called 0.25 s (15 frames) in.
    void (*arrange)(UpdatingNode& node, std::function<void()> start);
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const StarterCase& starter, std::ostream* out) {
    *out << starter.name;
}

const StarterCase kStarters[] = {
    {"a one-off timer",
     [](UpdatingNode& node, std::function<void()> start) {
         node.scheduleOnce([start](float) { start(); }, 0.25f, "start");
     }},
    {"a repeating timer's first step",
     [](UpdatingNode& node, std::function<void()> start) {
         auto once = std::make_shared<bool>(false);
         node.schedule(
             [start, once](float) {
                 if (!*once) {
                     *once = true;
                     start();
                 }
             },
             0.25f, "start");
     }},
    {"the end of another action",
     [](UpdatingNode& node, std::function<void()> start) {
         node.runAction(engine::Sequence::create(
             actions(engine::DelayTime::create(0.25f), CallFunc::create([start](Node*) { start(); }))));
     }},
    {"a per-frame update",
     [](UpdatingNode& node, std::function<void()> start) {
         node.scheduleUpdate();
         auto frames = std::make_shared<int>(0);
         node.schedule(
             [&node, start, frames](float) {
                 if (++*frames == 14) {
                     // Armed in frame 14, so the update of frame 15 starts it.
                     node.startInUpdate = start;
                 }
             },
             0.0f, "arm");
     }},
};

} // namespace

class ActionStart : public ActionFixture, public ::testing::WithParamInterface<StarterCase> {};

TEST_P(ActionStart, AnActionAdvancesFromTheFrameAfterTheOneThatStartedItWhoeverStartedIt) {
    auto owned = std::make_unique<UpdatingNode>();
    UpdatingNode* mover = node()->addChild(std::move(owned));
    bool started = false;
    GetParam().arrange(*mover, [mover, &started] {
        started = true;
        mover->runAction(MoveBy::create(0.5f, {30.0f, 0.0f}));
    });
    runFrames(14);
    EXPECT_FALSE(started);
    runFrames(1);
    ASSERT_TRUE(started);
    // Not moved in the frame that started it: it ends half a second after 0.25 s, in frame 45.
    EXPECT_EQ(mover->getPositionX(), 0.0f);
    runFrames(29);
    EXPECT_LT(mover->getPositionX(), 30.0f);
    runFrames(1);
    EXPECT_EQ(mover->getPositionX(), 30.0f);
    EXPECT_EQ(mover->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Starters, ActionStart, ::testing::ValuesIn(kStarters),
                         [](const ::testing::TestParamInfo<StarterCase>& param) {
                             std::string name;
                             for (const char* c = param.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
                             }
                             return name;
                         });

TEST_F(ActionFixture, AnActionStartedBetweenFramesAdvancesInTheNextFrame) {
    // As from a touch or a key, which arrive between frames: it ends half a second after the
    // clock time it was started at.
    runFrames(15);
    node()->runAction(MoveBy::create(0.5f, {30.0f, 0.0f}));
    runFrames(1);
    EXPECT_NEAR(node()->getPositionX(), 1.0f, 1e-4f);
    runFrames(28);
    EXPECT_LT(node()->getPositionX(), 30.0f);
    runFrames(1);
    EXPECT_EQ(node()->getPositionX(), 30.0f);
}
