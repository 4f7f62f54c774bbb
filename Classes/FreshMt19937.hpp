#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

/// The output sequence of a std::mt19937 freshly constructed with a seed, without building its
/// whole state. Output k needs only state words k, k + 1 and k + 397 of the seeding recurrence,
/// then one twist step and the tempering, so the first outputs cost a few hundred multiplies
/// instead of seeding and twisting all 624 words. Outputs from 227 on (when the twist would need
/// already twisted words) come from a real std::mt19937. A UniformRandomBitGenerator giving
/// exactly the outputs std::mt19937 would, so UniformInt maps them to the same draws.
class FreshMt19937 {
public:
    using result_type = std::uint32_t;

    /// Seeds computed together by firstOutputs.
    static constexpr std::size_t kBatchSize = 64;
    using Batch = std::array<result_type, kBatchSize>;

    explicit FreshMt19937(result_type seed);
    /// The generator of `seed` whose first output is already known: `firstOutput` must be what
    /// firstOutputs gave for this seed. Later outputs are computed as usual.
    FreshMt19937(result_type seed, result_type firstOutput);

    /// The first output of a fresh std::mt19937 for each of `seeds`, at the same index. The
    /// seeding recurrences of the batch run side by side in vector lanes, several times faster
    /// per seed than one at a time.
    static void firstOutputs(const Batch& seeds, Batch& outputs);

    [[nodiscard]] static constexpr result_type min() { return 0U; }
    [[nodiscard]] static constexpr result_type max() { return 0xffffffffU; }
    /// The next output of the freshly seeded generator.
    result_type operator()();

private:
    static constexpr int kStateSize = 624;
    static constexpr int kShift = 397;
    static constexpr int kLazyOutputs = kStateSize - kShift;

    void seedUpTo(int index);
    [[nodiscard]] result_type fromFullGenerator() const;

    // Filled on demand by seedUpTo, only when an output has to be computed here.
    std::array<result_type, kStateSize> m_seedWords;
    int m_seeded = 0;
    int m_outputIndex = 0;
    result_type m_seed;
    bool m_hasFirstOutput = false;
    result_type m_firstOutput = 0;
};
