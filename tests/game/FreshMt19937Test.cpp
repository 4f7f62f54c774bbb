#include "FreshMt19937.hpp"

#include "UniformInt.hpp"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Seeds with special bit patterns, then a spread of arbitrary ones.
std::vector<std::uint32_t> testSeeds() {
    std::vector<std::uint32_t> seeds{0U, 1U, 5489U, 0x7fffffffU, 0x80000000U, 0xffffffffU};
    std::mt19937 spread(20240613U);
    for (int i = 0; i < 300; ++i) {
        seeds.push_back(static_cast<std::uint32_t>(spread()));
    }
    return seeds;
}

// Counts the outputs a draw takes, to show the multi-draw cases are exercised.
template <typename Generator>
class CountingGenerator {
public:
    using result_type = typename Generator::result_type;
    explicit CountingGenerator(Generator& generator) : m_generator(generator) {}
    static constexpr result_type min() { return Generator::min(); }
    static constexpr result_type max() { return Generator::max(); }
    result_type operator()() {
        ++m_draws;
        return m_generator();
    }
    [[nodiscard]] int draws() const { return m_draws; }

private:
    Generator& m_generator;
    int m_draws = 0;
};

} // namespace

TEST(FreshMt19937, OutputsEqualAFreshStdMt19937) {
    // 300 outputs cross the point where the lazy twist hands over to a full generator.
    for (const std::uint32_t seed : testSeeds()) {
        FreshMt19937 fresh(seed);
        std::mt19937 reference(seed);
        for (int k = 0; k < 300; ++k) {
            ASSERT_EQ(fresh(), reference()) << "seed " << seed << " output " << k;
        }
    }
}

TEST(FreshMt19937, BatchFirstOutputsEqualThoseOfFreshStdMt19937s) {
    // Every test seed goes through a batch, in each lane position at least once.
    const std::vector<std::uint32_t> seeds = testSeeds();
    for (std::size_t start = 0; start < seeds.size(); start += FreshMt19937::kBatchSize / 2) {
        FreshMt19937::Batch batch{};
        for (std::size_t lane = 0; lane < batch.size(); ++lane) {
            batch[lane] = seeds[(start + lane) % seeds.size()];
        }
        FreshMt19937::Batch outputs{};
        FreshMt19937::firstOutputs(batch, outputs);
        for (std::size_t lane = 0; lane < batch.size(); ++lane) {
            std::mt19937 reference(batch[lane]);
            ASSERT_EQ(outputs[lane], reference()) << "seed " << batch[lane] << " lane " << lane;
        }
    }
}

TEST(FreshMt19937, GeneratorWithAKnownFirstOutputContinuesLikeStdMt19937) {
    for (const std::uint32_t seed : testSeeds()) {
        std::mt19937 reference(seed);
        const auto first = static_cast<std::uint32_t>(reference());
        FreshMt19937 fresh(seed, first);
        ASSERT_EQ(fresh(), first);
        for (int k = 1; k < 300; ++k) {
            ASSERT_EQ(fresh(), reference()) << "seed " << seed << " output " << k;
        }
    }
}

TEST(FreshMt19937, UniformDrawsEqualThoseOfStdMt19937) {
    struct Range {
        int min;
        int max;
    };
    // Small game ranges, the full int range, and one where about a quarter of the raw outputs
    // are rejected, so a draw often needs a second or third output.
    const Range ranges[] = {{0, 7}, {0, 25}, {3, 12}, {5, 5}, {INT_MIN, INT_MAX}, {INT_MIN, (1 << 30) - 1}};
    int multiDrawCalls = 0;
    for (const Range range : ranges) {
        for (const std::uint32_t seed : testSeeds()) {
            FreshMt19937 fresh(seed);
            std::mt19937 reference(seed);
            CountingGenerator<FreshMt19937> counted(fresh);
            for (int call = 0; call < 4; ++call) {
                const int before = counted.draws();
                ASSERT_EQ(UniformInt::inRange(range.min, range.max, counted),
                          UniformInt::inRange(range.min, range.max, reference))
                    << "seed " << seed << " range [" << range.min << ", " << range.max << "] call " << call;
                multiDrawCalls += counted.draws() - before > 1 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(multiDrawCalls, 100);
}
