#include "FreshMt19937.hpp"

#include <cstddef>

namespace {

// The standard MT19937 parameters.
constexpr std::uint32_t kInitMultiplier = 1812433253U;
constexpr std::uint32_t kUpperMask = 0x80000000U;
constexpr std::uint32_t kLowerMask = 0x7fffffffU;
constexpr std::uint32_t kTwistMatrix = 0x9908b0dfU;

std::uint32_t temper(std::uint32_t value) {
    value ^= value >> 11U;
    value ^= (value << 7U) & 0x9d2c5680U;
    value ^= (value << 15U) & 0xefc60000U;
    value ^= value >> 18U;
    return value;
}

} // namespace

FreshMt19937::FreshMt19937(result_type seed) : m_seed(seed) {}

FreshMt19937::result_type FreshMt19937::operator()() {
    const int k = m_outputIndex++;
    if (k >= kLazyOutputs) {
        return fromFullGenerator();
    }
    seedUpTo(k + kShift);
    const auto at = [this](int index) { return m_seedWords[static_cast<std::size_t>(index)]; };
    const std::uint32_t mixed = (at(k) & kUpperMask) | (at(k + 1) & kLowerMask);
    const std::uint32_t twisted = at(k + kShift) ^ (mixed >> 1U) ^ ((mixed & 1U) != 0U ? kTwistMatrix : 0U);
    return temper(twisted);
}

void FreshMt19937::seedUpTo(int index) {
    if (m_seeded == 0) {
        m_seedWords[0] = m_seed;
        m_seeded = 1;
    }
    // The seeding recurrence is serial, so each word is computed once and kept.
    for (; m_seeded <= index; ++m_seeded) {
        const std::uint32_t previous = m_seedWords[static_cast<std::size_t>(m_seeded - 1)];
        m_seedWords[static_cast<std::size_t>(m_seeded)] =
            kInitMultiplier * (previous ^ (previous >> 30U)) + static_cast<std::uint32_t>(m_seeded);
    }
}

FreshMt19937::result_type FreshMt19937::fromFullGenerator() const {
    // Past the lazy outputs the twist needs already twisted words: let the real generator do it.
    std::mt19937 generator(m_seed);
    generator.discard(static_cast<unsigned long long>(m_outputIndex - 1));
    return static_cast<result_type>(generator());
}
