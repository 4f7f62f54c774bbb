#include "engine/sdl/SdlPitchShift.hpp"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

TEST(SdlPitchShift, ResamplesByThePitchWithLinearInterpolation) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> input;
        int channels;
        float pitch;
        std::vector<std::int16_t> expected;
    };
    const Case cases[] = {
        {"unchanged", {0, 100, 200, 300}, 1, 1.0f, {0, 100, 200, 300}},
        {"twice as high keeps every second frame", {0, 100, 200, 300, 400, 500}, 1, 2.0f, {0, 200, 400}},
        {"half as high fills in between", {0, 100, 200}, 1, 0.5f, {0, 50, 100, 150, 200, 200}},
        {"stereo channels stay apart",
         {0, 1000, 100, 900, 200, 800},
         2,
         0.5f,
         {0, 1000, 50, 950, 100, 900, 150, 850, 200, 800, 200, 800}},
        {"one frame stays one frame", {42}, 1, 3.0f, {42}},
        {"nonsense pitch plays unchanged", {5, 6}, 1, -1.0f, {5, 6}},
        {"not a number plays unchanged", {5, 6}, 1, std::numeric_limits<float>::quiet_NaN(), {5, 6}},
        {"extremes stay in range", {-32768, 32767}, 1, 0.5f, {-32768, -1, 32767, 32767}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const std::size_t frames = item.input.size() / static_cast<std::size_t>(item.channels);
        EXPECT_EQ(engine::resampleForPitch(item.input.data(), frames, item.channels, item.pitch), item.expected);
    }
}

TEST(SdlPitchShift, PitchIsClampedToThePlayableRange) {
    EXPECT_FLOAT_EQ(engine::effectivePitch(1.25f), 1.25f);
    EXPECT_FLOAT_EQ(engine::effectivePitch(100.0f), engine::MaxEffectPitch);
    EXPECT_FLOAT_EQ(engine::effectivePitch(0.01f), engine::MinEffectPitch);
    EXPECT_FLOAT_EQ(engine::effectivePitch(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(engine::effectivePitch(std::numeric_limits<float>::infinity()), 1.0f);
}

TEST(SdlPitchShift, EmptyInputGivesNothing) {
    EXPECT_TRUE(engine::resampleForPitch(nullptr, 0, 2, 2.0f).empty());
    const std::int16_t one = 1;
    EXPECT_TRUE(engine::resampleForPitch(&one, 1, 0, 2.0f).empty());
}

} // namespace
