#include "engine/platform/Scheduler.hpp"

#include "EngineTestFixture.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using engine::Node;

namespace {

class SchedulerFixture : public EngineTestFixture {
protected:
    SchedulerFixture() { m_node = runEmptyScene()->addChild(Node::create()); }

    Node* node() { return m_node; }

    // Runs `frames` frames and returns the frame numbers (1-based) in which `fired` grew.
    std::vector<int> firingFrames(int frames, const int& fired) {
        std::vector<int> result;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = fired;
            runFrames(1);
            for (int i = before; i < fired; ++i) {
                result.push_back(frame);
            }
        }
        return result;
    }

private:
    Node* m_node = nullptr;
};

class CountingNode : public Node {
public:
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0.0f;
};

} // namespace

TEST_F(SchedulerFixture, RepeatingStepFiresOncePerIntervalWithoutDrift) {
    int fired = 0;
    std::vector<float> arguments;
    node()->schedule(
        [&](float elapsed) {
            ++fired;
            arguments.push_back(elapsed);
        },
        1.0f, "countdown");
    const std::vector<int> frames = firingFrames(600, fired);
    ASSERT_EQ(frames.size(), 10u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], 60 * static_cast<int>(i + 1));
        EXPECT_EQ(arguments[i], 1.0f);
    }
}

TEST_F(SchedulerFixture, LongFrameFiresEveryMissedInterval) {
    int fired = 0;
    node()->schedule([&fired](float) { ++fired; }, 0.25f, "quick");
    runFrames(1, 1.0f);
    EXPECT_EQ(fired, 4);
    runFrames(1, 0.1f);
    EXPECT_EQ(fired, 4);
    runFrames(1, 0.15f);
    EXPECT_EQ(fired, 5);
}

struct RepeatCase {
    const char* label;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> frames;
};

class SchedulerRepeat : public SchedulerFixture, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(SchedulerRepeat, FiresAfterTheDelayThenEachIntervalRepeatPlusOneTimes) {
    const RepeatCase& c = GetParam();
    int fired = 0;
    node()->schedule([&fired](float) { ++fired; }, c.interval, c.repeat, c.delay, "step");
    EXPECT_EQ(firingFrames(200, fired), c.frames);
    EXPECT_FALSE(node()->isScheduled("step"));
}

INSTANTIATE_TEST_SUITE_P(Cases, SchedulerRepeat,
                         ::testing::Values(RepeatCase{"onceAfterDelay", 0.0f, 0, 0.5f, {30}},
                                           RepeatCase{"delayThenIntervals", 0.8f, 2, 0.5f, {30, 78, 126}},
                                           RepeatCase{"noDelayStartsAfterAnInterval", 0.5f, 1, 0.0f, {30, 60}},
                                           RepeatCase{"perFrameAfterDelay", 0.0f, 2, 0.1f, {6, 7, 8}}),
                         [](const ::testing::TestParamInfo<RepeatCase>& param) {
                             return std::string(param.param.label);
                         });

TEST_F(SchedulerFixture, ScheduleOnceFiresOnceAfterItsDelay) {
    int fired = 0;
    float argument = 0.0f;
    node()->scheduleOnce(
        [&](float elapsed) {
            ++fired;
            argument = elapsed;
        },
        2.0f, "hint");
    EXPECT_TRUE(node()->isScheduled("hint"));
    EXPECT_EQ(firingFrames(300, fired), (std::vector<int>{120}));
    EXPECT_EQ(argument, 2.0f);
    EXPECT_FALSE(node()->isScheduled("hint"));
}

TEST_F(SchedulerFixture, SchedulingTheSameKeyReplacesTheStep) {
    std::string fired;
    node()->schedule([&fired](float) { fired += "a"; }, 0.0f, "k");
    node()->schedule([&fired](float) { fired += "b"; }, 0.0f, "k");
    runFrames(2);
    EXPECT_EQ(fired, "bb");
}

TEST_F(SchedulerFixture, UnscheduledStepStopsAtOnceEvenWithinTheFrame) {
    Node* other = node()->getParent()->addChild(Node::create());
    int fired = 0;
    // Both due in the same frame: the first one unschedules the second.
    node()->schedule([other](float) { other->unschedule("victim"); }, 0.5f, "killer");
    other->schedule([&fired](float) { ++fired; }, 0.5f, "victim");
    runFrames(60);
    EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerFixture, StepMayUnscheduleItself) {
    int fired = 0;
    node()->schedule(
        [this, &fired](float) {
            if (++fired == 3) {
                node()->unschedule("self");
            }
        },
        0.0f, "self");
    runFrames(10);
    EXPECT_EQ(fired, 3);
}

TEST_F(SchedulerFixture, StepScheduledFromAStepStartsNextFrame) {
    int inner = 0;
    node()->scheduleOnce([this, &inner](float) { node()->schedule([&inner](float) { ++inner; }, 0.0f, "inner"); }, 0.0f,
                         "outer");
    runFrames(1);
    EXPECT_EQ(inner, 0);
    runFrames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(SchedulerFixture, StepsWaitWhileTheNodeIsNotRunning) {
    int fired = 0;
    node()->schedule([&fired](float) { ++fired; }, 1.0f, "countdown");
    runFrames(30);
    std::unique_ptr<Node> detached = node()->detachFromParent();
    runFrames(300);
    EXPECT_EQ(fired, 0);
    Node* back = director().getRunningScene()->addChild(std::move(detached));
    runFrames(29);
    EXPECT_EQ(fired, 0);
    runFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(back->isScheduled("countdown"));
}

TEST_F(SchedulerFixture, StoppedDirectorAdvancesNothing) {
    int fired = 0;
    node()->schedule([&fired](float) { ++fired; }, 0.5f, "half");
    runFrames(20);
    director().stopAnimation();
    runFrames(100);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(director().getTotalTime(), 20.0 / 60.0, 1e-6);
    director().startAnimation();
    runFrames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerFixture, PerFrameUpdateGetsTheFrameDelta) {
    CountingNode* counting = director().getRunningScene()->addChild(std::make_unique<CountingNode>());
    counting->scheduleUpdate();
    counting->scheduleUpdate();
    runFrames(5);
    EXPECT_EQ(counting->updates, 5);
    EXPECT_EQ(counting->lastDt, kFrame);
    counting->unscheduleUpdate();
    runFrames(5);
    EXPECT_EQ(counting->updates, 5);
}

TEST_F(SchedulerFixture, StepRemovingItsOwnNodeIsSafe) {
    Node* sibling = node()->getParent()->addChild(Node::create());
    int own = 0;
    int other = 0;
    node()->schedule(
        [this, &own](float) {
            ++own;
            node()->removeFromParent();
            // Still whole while its own step runs.
            EXPECT_EQ(node()->getNumberOfRunningActions(), 0u);
        },
        0.5f, "leave");
    sibling->schedule([&other](float) { ++other; }, 0.5f, "stay");
    runFrames(90);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(other, 3);
    EXPECT_EQ(director().getScheduler().getEntryCount(), 1u);
}

TEST_F(SchedulerFixture, SaysWhenItsNextStepIsDue) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    const auto noStep = [](float /*elapsed*/) {};
    struct Case {
        const char* name;
        std::function<void(Node&)> arrange;
        int frames;
        double seconds;
    };
    const Case cases[] = {
        {"nothing scheduled", [](Node& /*node*/) {}, 0, kNever},
        {"a second's step, new", [&](Node& node) { node.schedule(noStep, 1.0f, "tick"); }, 0, 1.0},
        {"a second's step, a quarter through", [&](Node& node) { node.schedule(noStep, 1.0f, "tick"); }, 15, 0.75},
        {"a second's step, just fired", [&](Node& node) { node.schedule(noStep, 1.0f, "tick"); }, 60, 1.0},
        {"a step after its delay, then each second",
         [&](Node& node) { node.schedule(noStep, 1.0f, Node::RepeatForever, 0.5f, "late"); }, 30, 1.0},
        {"a step still in its delay",
         [&](Node& node) { node.schedule(noStep, 1.0f, Node::RepeatForever, 0.5f, "late"); }, 6, 0.4},
        {"a single step", [&](Node& node) { node.scheduleOnce(noStep, 2.0f, "once"); }, 0, 2.0},
        {"a single step that has fired", [&](Node& node) { node.scheduleOnce(noStep, 0.5f, "once"); }, 30, kNever},
        {"the earlier of two",
         [&](Node& node) {
             node.schedule(noStep, 1.0f, "tick");
             node.scheduleOnce(noStep, 0.25f, "once");
         },
         0, 0.25},
        {"a step every frame", [&](Node& node) { node.schedule(noStep, 0.0f, "each"); }, 0, 0.0},
        {"a per-frame update", [](Node& node) { node.scheduleUpdate(); }, 0, 0.0},
        {"an unscheduled step",
         [&](Node& node) {
             node.schedule(noStep, 0.0f, "each");
             node.unschedule("each");
         },
         0, kNever},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        Node* target = runEmptyScene()->addChild(Node::create());
        runFrames(1);
        item.arrange(*target);
        runFrames(item.frames);
        const double due = director().getScheduler().getSecondsUntilNextStep();
        if (std::isinf(item.seconds)) {
            EXPECT_EQ(due, item.seconds);
        } else {
            EXPECT_NEAR(due, item.seconds, 1e-6);
        }
    }
}

TEST_F(SchedulerFixture, StepsOfANodeThatIsNotRunningAreNeverDue) {
    node()->schedule([](float) {}, 0.0f, "each");
    node()->scheduleUpdate();
    const std::unique_ptr<Node> detached = node()->detachFromParent();
    EXPECT_EQ(director().getScheduler().getSecondsUntilNextStep(), std::numeric_limits<double>::infinity());
}
