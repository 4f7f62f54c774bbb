#include "engine/sdl/SdlFrameLoop.hpp"

#include "EngineTestFixture.hpp"
#include "engine/actions/MoveBy.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/sdl/SdlFramePacer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Time in microseconds that moves only when the loop sleeps or waits, or the test works; a wait
// ends early when the test has put input after `inputAfter` milliseconds.
class FakeTime {
public:
    [[nodiscard]] engine::SdlFramePacer::Clock clock() {
        return {[this] { return m_now; }, 1000000,
                [this](std::uint32_t milliseconds) { m_now += std::uint64_t{milliseconds} * 1000; },
                [this](std::uint32_t milliseconds) {
                    m_waits.push_back(milliseconds);
                    m_now += std::uint64_t{std::min(milliseconds, m_inputAfter)} * 1000;
                    m_inputAfter = kNoInput;
                }};
    }
    void inputAfter(std::uint32_t milliseconds) { m_inputAfter = milliseconds; }
    // Time passing outside the loop (the page sleeping between animation frames).
    void pass(double seconds) { m_now += static_cast<std::uint64_t>(seconds * 1e6); }
    [[nodiscard]] double seconds() const { return static_cast<double>(m_now) / 1e6; }
    [[nodiscard]] const std::vector<std::uint32_t>& waits() const { return m_waits; }

private:
    static constexpr std::uint32_t kNoInput = 0xffffffffu;
    std::uint64_t m_now = 0;
    std::uint32_t m_inputAfter = kNoInput;
    std::vector<std::uint32_t> m_waits;
};

class SdlFrameLoopFixture : public EngineTestFixture {
protected:
    explicit SdlFrameLoopFixture(engine::SdlFrameLoop::Waiting waiting = engine::SdlFrameLoop::Waiting::InTurn)
        : m_pacer(1.0f / 60.0f, false, m_time.clock()), m_loop(
                                                            director(), m_pacer, [this] { ++presents; }, waiting) {
        scene = runEmptyScene();
    }

    engine::SdlFrameLoop& loop() { return m_loop; }

    void turns(int count) {
        for (int i = 0; i < count; ++i) {
            m_loop.runTurn();
        }
    }

    FakeTime& time() { return m_time; }

    engine::Scene* scene = nullptr;
    int presents = 0;

private:
    FakeTime m_time;
    engine::SdlFramePacer m_pacer;
    engine::SdlFrameLoop m_loop;
};

} // namespace

TEST_F(SdlFrameLoopFixture, AStillScreenWithACountdownWakesForItsSecondsOnly) {
    std::vector<double> ticks;
    scene->schedule([&](float /*elapsed*/) { ticks.push_back(time().seconds()); }, 1.0f, "countdown");
    turns(10);
    ASSERT_GE(ticks.size(), 5u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        // Each second's wait ends when it is due, give or take its rounding to a millisecond.
        EXPECT_NEAR(ticks[i] - ticks[i - 1], 1.0, 0.002) << "tick " << i;
    }
    // The first frame of a pacer takes one interval, whatever the clock says.
    EXPECT_NEAR(director().getTotalTime(), time().seconds() + 1.0 / 60.0, 0.002) << "the clock keeps up";
    EXPECT_LE(director().getTotalFrames(), 2u * ticks.size() + 2u) << "two frames a second, not sixty";
    EXPECT_EQ(presents, 1) << "only the first frame drew anything";
}

TEST_F(SdlFrameLoopFixture, APressAfterALongWaitMovesFromAFrameOfTheUsualLength) {
    engine::Sprite* tile = scene->addChild(engine::Sprite::create());
    // A frame, then nothing to do but wait, until the input 5 s later.
    time().inputAfter(5000);
    turns(1);
    ASSERT_EQ(time().waits().size(), 1u);
    EXPECT_EQ(time().waits().front(), static_cast<std::uint32_t>(engine::SdlFramePacer::LongestIdleWait * 1000.0));
    EXPECT_NEAR(director().getTotalTime(), 5.0 + 1.0 / 60.0, 1e-3) << "the wait's time went to the clock";
    // The input that ended the wait: a tap that starts a slide of 30 points over half a second.
    tile->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    turns(1);
    // A frame of about a sixtieth of a second (the pacer sleeps whole milliseconds).
    EXPECT_NEAR(tile->getPositionX(), 1.0f, 0.05f) << "one frame's worth, not the whole slide";
    const int presentsBefore = presents;
    int frames = 1;
    while (tile->getPositionX() < 30.0f && frames < 100) {
        ASSERT_EQ(time().waits().size(), 1u) << "no wait while it moves, frame " << frames;
        turns(1);
        ++frames;
    }
    EXPECT_FLOAT_EQ(tile->getPositionX(), 30.0f);
    EXPECT_NEAR(frames, 31, 1) << "half a second of frames";
    EXPECT_EQ(presents - presentsBefore, frames - 1);
    EXPECT_EQ(time().waits().size(), 2u) << "waiting again from the frame it stopped in";
}

// The page's loop: a turn never waits; the page sleeps for the idle time it is told, and wakes
// the loop at its end or on input.
class PageFrameLoop : public SdlFrameLoopFixture {
protected:
    PageFrameLoop() : SdlFrameLoopFixture(engine::SdlFrameLoop::Waiting::ByCaller) {}

    // One animation frame, then the sleep the loop asks for, in whole milliseconds rounded up
    // as the page's timer has it.
    void pageTurn() {
        loop().runTurn();
        const double idle = loop().getIdleSeconds();
        if (idle > 0.0) {
            ++sleeps;
            time().pass(std::ceil(idle * 1000.0) / 1000.0);
            loop().wake();
        }
    }

    int sleeps = 0;
};

TEST_F(PageFrameLoop, SleepsBetweenACountdownsSecondsWhichTickOnTime) {
    std::vector<double> ticks;
    scene->schedule([&](float /*elapsed*/) { ticks.push_back(time().seconds()); }, 1.0f, "countdown");
    for (int i = 0; i < 10; ++i) {
        pageTurn();
    }
    EXPECT_TRUE(time().waits().empty()) << "a turn of the page never waits itself";
    ASSERT_GE(ticks.size(), 5u);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i] - ticks[i - 1], 1.0, 0.002) << "tick " << i;
    }
    EXPECT_NEAR(director().getTotalTime(), time().seconds() + 1.0 / 60.0, 0.002) << "the clock keeps up";
    EXPECT_GE(sleeps, 9) << "asleep after every turn of a still screen";
}

TEST_F(PageFrameLoop, AStillScreenSleepsUntilInputAndThePressMovesFromAFrameOfTheUsualLength) {
    engine::Sprite* tile = scene->addChild(engine::Sprite::create());
    loop().runTurn();
    loop().runTurn();
    EXPECT_EQ(loop().getIdleSeconds(), std::numeric_limits<double>::infinity()) << "nothing is scheduled";
    time().pass(5.0);
    loop().wake();
    EXPECT_NEAR(director().getTotalTime(), 5.0 + 2.0 / 60.0, 1e-3) << "the sleep went to the clock";
    EXPECT_EQ(loop().getIdleSeconds(), 0.0) << "awake";
    loop().wake();
    EXPECT_NEAR(director().getTotalTime(), 5.0 + 2.0 / 60.0, 1e-3) << "a second wake runs no frame";
    // The input that woke it: a slide of 30 points over half a second.
    tile->runAction(engine::MoveBy::create(0.5f, {30.0f, 0.0f}));
    loop().runTurn();
    EXPECT_NEAR(tile->getPositionX(), 1.0f, 0.05f) << "one frame's worth, not the whole slide";
    EXPECT_EQ(loop().getIdleSeconds(), 0.0) << "no sleep while it moves";
}
