#pragma once

#include "FreshMt19937Stream.hpp"
#include "RandomSource.hpp"

#include <cstdint>
#include <random>

/// Reproducible randomness from one seed: the same seed gives the same sequence of draws.
/// getRandomPoint seeds a fresh generator per call from a seeded stream, exactly as the device
/// source does from the random device, so the distributions are the same.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed);

    [[nodiscard]] int getRandomPoint(int min, int max) override;
    [[nodiscard]] std::size_t selectIndex(std::size_t count) override;
    [[nodiscard]] std::uint32_t nextRandomValue() override;

private:
    std::mt19937 m_seedStream;
    std::mt19937 m_selectGenerator;
    FreshMt19937Stream m_fresh;
};
