#include "UniformInt.hpp"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Hands out the given outputs in order and counts how many were taken.
class ScriptedOutputs {
public:
    explicit ScriptedOutputs(std::vector<std::uint32_t> outputs) : m_outputs(std::move(outputs)) {}

    std::uint32_t operator()() {
        if (m_taken >= m_outputs.size()) {
            ADD_FAILURE() << "more outputs taken than scripted";
            return 0;
        }
        return m_outputs[m_taken++];
    }

    [[nodiscard]] std::size_t taken() const { return m_taken; }

private:
    std::vector<std::uint32_t> m_outputs;
    std::size_t m_taken = 0;
};

struct ScriptedDraw {
    const char* what;
    std::uint64_t bound;
    std::vector<std::uint32_t> outputs;
    std::uint32_t value;
    std::size_t taken;
};

TEST(UniformInt, MapsAnOutputToTheHighWordOfItsProductAndRedrawsTheSurplus) {
    const ScriptedDraw cases[] = {
        {"output * bound / 2^32, rounded down", 12, {0x80000001U}, 6, 1},
        {"the largest output maps to bound - 1", 12, {0xffffffffU}, 11, 1},
        {"output 1 maps to 0", 12, {1U}, 0, 1},
        // 2^32 mod 12 = 4: an output is surplus when the low word of output * 12 is below 4.
        {"output 0 is surplus and drawn again", 12, {0U, 0x80000001U}, 6, 2},
        {"output 2^30 is surplus and drawn again", 12, {0x40000000U, 0xffffffffU}, 11, 2},
        {"a low word below the bound but not below 2^32 mod bound is kept", 12, {0x15555556U}, 1, 1},
        // 2^32 mod 3 = 1: output 0 is the one surplus output.
        {"surplus outputs are drawn again until one is not", 3, {0U, 0U, 0x60000000U}, 1, 3},
        {"bound 1 gives 0 from one output", 1, {0x12345678U}, 0, 1},
        {"bound 2^32 gives the output itself", UniformInt::kOutputCount, {0xdeadbeefU}, 0xdeadbeefU, 1},
        {"a bound above 2^32 counts as 2^32", UniformInt::kOutputCount * 3U, {0xdeadbeefU}, 0xdeadbeefU, 1},
        {"bound 0 gives 0 and takes no output", 0, {}, 0, 0},
    };
    for (const ScriptedDraw& draw : cases) {
        SCOPED_TRACE(draw.what);
        ScriptedOutputs outputs(draw.outputs);
        EXPECT_EQ(UniformInt::below(draw.bound, outputs), draw.value);
        EXPECT_EQ(outputs.taken(), draw.taken);
    }
}

TEST(UniformInt, RangesKeepBothEndsAndTheirSign) {
    ScriptedOutputs outputs({1U, 0xffffffffU, 0U, 0xffffffffU, 0x80000000U});
    EXPECT_EQ(UniformInt::inRange(-5, 5, outputs), -5);
    EXPECT_EQ(UniformInt::inRange(-5, 5, outputs), 5);
    EXPECT_EQ(UniformInt::inRange(INT_MIN, INT_MAX, outputs), INT_MIN);
    EXPECT_EQ(UniformInt::inRange(INT_MIN, INT_MAX, outputs), INT_MAX);
    EXPECT_EQ(UniformInt::inRange(7, 7, outputs), 7);
    EXPECT_EQ(outputs.taken(), 5U);
    // An empty range gives its min and takes nothing, as does an empty index range.
    EXPECT_EQ(UniformInt::inRange(4, 3, outputs), 4);
    EXPECT_EQ(UniformInt::index(0, outputs), 0U);
    EXPECT_EQ(outputs.taken(), 5U);
}

// With a bound of 3 * 2^30 the surplus is a quarter of all outputs: taking output mod bound would
// give the lowest third of the range half of the draws; an unbiased mapping gives it a third.
TEST(UniformInt, LargeBoundsAreNotBiasedTowardsSmallValues) {
    const std::uint64_t bound = std::uint64_t{3} << 30U;
    std::mt19937 generator(31U);
    int lowThird = 0;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const std::uint32_t value = UniformInt::below(bound, generator);
        ASSERT_LT(value, bound);
        lowThird += value < bound / 3U ? 1 : 0;
    }
    // 1/3 of 30000 is 10000 with a standard deviation of about 82; the modulo mapping gives 15000.
    EXPECT_NEAR(lowThird, kDraws / 3, 500);
}

TEST(UniformInt, EveryValueOfASmallRangeComesUpAboutEquallyOften) {
    std::mt19937 generator(2024U);
    std::vector<int> hits(26);
    constexpr int kDraws = 26000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = UniformInt::inRange(0, 25, generator);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 25);
        ++hits[static_cast<std::size_t>(value)];
    }
    // 1000 expected per value, standard deviation about 31.
    for (std::size_t value = 0; value < hits.size(); ++value) {
        EXPECT_NEAR(hits[value], 1000, 160) << "value " << value;
    }
}

} // namespace
