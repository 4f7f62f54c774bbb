#include "engine/sdl/SdlFramePacer.hpp"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// Time in microseconds that moves only when the test or the pacer's sleep or wait moves it. A
// wait ends early when the test has put input after `inputAfter` milliseconds.
class FakeClock {
public:
    [[nodiscard]] engine::SdlFramePacer::Clock clock() {
        return {[this] { return m_now; }, 1000000,
                [this](std::uint32_t milliseconds) {
                    m_sleeps.push_back(milliseconds);
                    m_now += std::uint64_t{milliseconds} * 1000;
                },
                [this](std::uint32_t milliseconds) {
                    m_waits.push_back(milliseconds);
                    m_now += std::uint64_t{std::min(milliseconds, m_inputAfter)} * 1000;
                }};
    }
    void work(std::uint64_t microseconds) { m_now += microseconds; }
    void inputAfter(std::uint32_t milliseconds) { m_inputAfter = milliseconds; }
    [[nodiscard]] const std::vector<std::uint32_t>& sleeps() const { return m_sleeps; }
    [[nodiscard]] const std::vector<std::uint32_t>& waits() const { return m_waits; }

private:
    std::uint64_t m_now = 5000000;
    std::uint32_t m_inputAfter = 0xffffffffu;
    std::vector<std::uint32_t> m_sleeps;
    std::vector<std::uint32_t> m_waits;
};

constexpr float Interval = 1.0f / 60.0f;

TEST(SdlFramePacer, SleepsOutTheRestOfTheIntervalOnlyWhenTheFrameCameBackEarly) {
    struct Case {
        const char* name;
        bool vsync;
        std::uint64_t workMicroseconds;
        std::vector<std::uint32_t> sleeps;
        float expectedDelta;
    };
    const Case cases[] = {
        {"short frame without vsync", false, 5000, {11}, 0.016f},
        {"nearly a whole interval without vsync", false, 16000, {}, 0.016f},
        {"vsync that held the present", true, 15500, {}, 0.0155f},
        {"vsync that did not wait", true, 2000, {14}, 0.016f},
        {"frame longer than the interval", false, 25000, {}, 0.025f},
        {"stall far beyond a frame is clamped", false, 3000000, {}, engine::SdlFramePacer::MaxDelta},
        {"stall under vsync is clamped too", true, 500000, {}, engine::SdlFramePacer::MaxDelta},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        FakeClock time;
        engine::SdlFramePacer pacer(Interval, item.vsync, time.clock());
        EXPECT_FLOAT_EQ(pacer.nextFrame(), Interval) << "the first frame has no previous one";
        time.work(item.workMicroseconds);
        EXPECT_NEAR(pacer.nextFrame(), item.expectedDelta, 1e-6f);
        EXPECT_EQ(time.sleeps(), item.sleeps);
    }
}

TEST(SdlFramePacer, ResetStartsAfreshAfterAPause) {
    FakeClock time;
    engine::SdlFramePacer pacer(Interval, true, time.clock());
    static_cast<void>(pacer.nextFrame());
    time.work(60000000);
    pacer.reset();
    EXPECT_FLOAT_EQ(pacer.nextFrame(), Interval);
}

TEST(SdlFramePacer, AnIdleWaitLastsUntilTheStepIsDueOrInputComesAndItsTimeReachesTheNextFrame) {
    struct Case {
        const char* name;
        double idleSeconds;
        std::uint32_t inputAfterMilliseconds;
        std::vector<std::uint32_t> waits;
        float expectedDelta;
    };
    constexpr double kForever = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        // 1 ms of work, then the rest of the countdown's second, rounded up to a whole millisecond.
        {"until the countdown's next second", 0.9834, 0xffffffffu, {984}, 0.985f},
        {"input comes first", 0.9834, 300, {984}, 0.301f},
        {"nothing scheduled waits for input, looking around now and then", kForever, 0xffffffffu, {60000}, 60.001f},
        {"nothing to wait for", 0.0, 0xffffffffu, {}, 0.001f},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        FakeClock time;
        engine::SdlFramePacer pacer(Interval, false, time.clock());
        static_cast<void>(pacer.nextFrame());
        time.work(1000);
        time.inputAfter(item.inputAfterMilliseconds);
        pacer.waitIdle(item.idleSeconds);
        EXPECT_EQ(time.waits(), item.waits);
        // A frame of 1 ms gets its rest of the interval slept out first.
        const float delta = pacer.nextFrame();
        EXPECT_NEAR(delta, std::max(item.expectedDelta, Interval), 1e-3f);
        time.work(3000000);
        EXPECT_FLOAT_EQ(pacer.nextFrame(), engine::SdlFramePacer::MaxDelta) << "a stall after the wait is clamped";
    }
}

} // namespace
