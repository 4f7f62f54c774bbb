#include "FreshMt19937.hpp"

namespace {

// The standard MT19937 parameters.
constexpr std::uint32_t kInitMultiplier = 1812433253U;
constexpr std::uint32_t kUpperMask = 0x80000000U;
constexpr std::uint32_t kLowerMask = 0x7fffffffU;
constexpr std::uint32_t kTwistMatrix = 0x9908b0dfU;
// Besides seed words 0 and 1, the first output needs word 397.
constexpr std::uint32_t kFirstShiftedWord = 397U;

// One step of the seeding recurrence: state word `index` from word `index` - 1.
std::uint32_t nextSeedWord(std::uint32_t previous, std::uint32_t index) {
    return kInitMultiplier * (previous ^ (previous >> 30U)) + index;
}

// Output k of a fresh generator from its seed words k, k + 1 and k + 397.
std::uint32_t twistAndTemper(std::uint32_t word, std::uint32_t nextWord, std::uint32_t shiftedWord) {
    const std::uint32_t mixed = (word & kUpperMask) | (nextWord & kLowerMask);
    std::uint32_t value = shiftedWord ^ (mixed >> 1U) ^ ((mixed & 1U) != 0U ? kTwistMatrix : 0U);
    value ^= value >> 11U;
    value ^= (value << 7U) & 0x9d2c5680U;
    value ^= (value << 15U) & 0xefc60000U;
    value ^= value >> 18U;
    return value;
}

// The recurrence is serial within one seed but independent across seeds, so the batch advances
// every seed one step at a time and the compiler runs the lanes in vector registers. On x86-64
// an AVX2 copy is picked at load time where the processor has one: the baseline's SSE2 has no
// 32-bit vector multiply, and AVX2 is about four times faster here.
#if defined(__x86_64__) && defined(__linux__)
#define VT_BATCH_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VT_BATCH_CLONES
#endif

VT_BATCH_CLONES void firstOutputsOfBatch(const FreshMt19937::Batch& seeds, FreshMt19937::Batch& outputs) {
    FreshMt19937::Batch words = seeds;
    for (std::uint32_t& word : words) {
        word = nextSeedWord(word, 1U);
    }
    const FreshMt19937::Batch secondWords = words;
    for (std::uint32_t index = 2U; index <= kFirstShiftedWord; ++index) {
        for (std::uint32_t& word : words) {
            word = nextSeedWord(word, index);
        }
    }
    for (std::size_t lane = 0; lane < FreshMt19937::kBatchSize; ++lane) {
        outputs[lane] = twistAndTemper(seeds[lane], secondWords[lane], words[lane]);
    }
}

} // namespace

FreshMt19937::FreshMt19937(result_type seed) : m_seed(seed) {}

FreshMt19937::FreshMt19937(result_type seed, result_type firstOutput)
    : m_seed(seed), m_hasFirstOutput(true), m_firstOutput(firstOutput) {}

void FreshMt19937::firstOutputs(const Batch& seeds, Batch& outputs) {
    firstOutputsOfBatch(seeds, outputs);
}

FreshMt19937::result_type FreshMt19937::operator()() {
    const int k = m_outputIndex++;
    if (k == 0 && m_hasFirstOutput) {
        return m_firstOutput;
    }
    if (k >= kLazyOutputs) {
        return fromFullGenerator();
    }
    seedUpTo(k + kShift);
    const auto at = [this](int index) { return m_seedWords[static_cast<std::size_t>(index)]; };
    return twistAndTemper(at(k), at(k + 1), at(k + kShift));
}

void FreshMt19937::seedUpTo(int index) {
    if (m_seeded == 0) {
        m_seedWords[0] = m_seed;
        m_seeded = 1;
    }
    // The seeding recurrence is serial, so each word is computed once and kept.
    for (; m_seeded <= index; ++m_seeded) {
        m_seedWords[static_cast<std::size_t>(m_seeded)] =
            nextSeedWord(m_seedWords[static_cast<std::size_t>(m_seeded - 1)], static_cast<std::uint32_t>(m_seeded));
    }
}

FreshMt19937::result_type FreshMt19937::fromFullGenerator() const {
    // Past the lazy outputs the twist needs already twisted words: let the real generator do it.
    std::mt19937 generator(m_seed);
    generator.discard(static_cast<unsigned long long>(m_outputIndex - 1));
    return static_cast<result_type>(generator());
}
