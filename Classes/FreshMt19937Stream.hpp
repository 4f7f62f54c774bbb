#pragma once

#include "FreshMt19937.hpp"
#include "UniformInt.hpp"

#include <cstddef>
#include <cstdint>

/// Draws that each come from a std::mt19937 freshly seeded with the next value of a seed
/// stream, with exactly the outputs of `std::mt19937 generator(seed)` per draw, mapped to the
/// range by UniformInt. Seeding is what
/// a fresh generator costs, so seeds are taken a batch at a time and the first outputs of the
/// whole batch are computed together (FreshMt19937::firstOutputs); seeds are still used one per
/// draw, in the stream's order.
///
/// `nextSeed` is a callable returning the stream's next 32-bit value. It is called
/// FreshMt19937::kBatchSize times in a row whenever the batch in hand is used up, so seeds are
/// taken from the stream ahead of their draws; every call must pass the same stream.
class FreshMt19937Stream {
public:
    /// A uniform integer in [min, max], both ends included, from a generator freshly seeded
    /// with the next seed. Returns min, using no seed, when max < min.
    template <typename NextSeed>
    [[nodiscard]] int uniform(int min, int max, NextSeed&& nextSeed) {
        if (max < min) {
            return min;
        }
        refillIfUsedUp(nextSeed);
        FreshMt19937 generator(m_seeds[m_next], m_firstOutputs[m_next]);
        ++m_next;
        return UniformInt::inRange(min, max, generator);
    }

    /// The next seed itself, in stream order (a raw value that seeds no draw).
    template <typename NextSeed>
    [[nodiscard]] std::uint32_t takeSeed(NextSeed&& nextSeed) {
        refillIfUsedUp(nextSeed);
        return m_seeds[m_next++];
    }

private:
    template <typename NextSeed>
    void refillIfUsedUp(NextSeed& nextSeed) {
        if (m_next < FreshMt19937::kBatchSize) {
            return;
        }
        for (std::uint32_t& seed : m_seeds) {
            seed = static_cast<std::uint32_t>(nextSeed());
        }
        FreshMt19937::firstOutputs(m_seeds, m_firstOutputs);
        m_next = 0;
    }

    FreshMt19937::Batch m_seeds{};
    FreshMt19937::Batch m_firstOutputs{};
    std::size_t m_next = FreshMt19937::kBatchSize;
};
