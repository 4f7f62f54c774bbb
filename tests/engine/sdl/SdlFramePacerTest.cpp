#include "engine_sdl/SdlFramePacer.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Time in microseconds that moves only when the test or the pacer's sleep moves it.
class FakeClock {
public:
    [[nodiscard]] engine::SdlFramePacer::Clock clock() {
        return {[this] { return m_now; }, 1000000,
                [this](std::uint32_t milliseconds) {
                    m_sleeps.push_back(milliseconds);
                    m_now += std::uint64_t{milliseconds} * 1000;
                }};
    }
    void work(std::uint64_t microseconds) { m_now += microseconds; }
    [[nodiscard]] const std::vector<std::uint32_t>& sleeps() const { return m_sleeps; }

private:
    std::uint64_t m_now = 5000000;
    std::vector<std::uint32_t> m_sleeps;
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

} // namespace
