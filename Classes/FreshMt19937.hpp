#pragma once

#include <array>
#include <cstdint>
#include <random>

/// The output sequence of a std::mt19937 freshly constructed with a seed, without building its
/// whole state. Output k needs only state words k, k + 1 and k + 397 of the seeding recurrence,
/// then one twist step and the tempering, so the first outputs cost a few hundred multiplies
/// instead of seeding and twisting all 624 words. Outputs from 227 on (when the twist would need
/// already twisted words) come from a real std::mt19937. A UniformRandomBitGenerator, so it
/// plugs into std::uniform_int_distribution and gives exactly the values std::mt19937 would.
class FreshMt19937 {
public:
    using result_type = std::uint32_t;

    explicit FreshMt19937(result_type seed);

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

    std::array<result_type, kStateSize> m_seedWords{};
    int m_seeded = 0;
    int m_outputIndex = 0;
    result_type m_seed;
};
