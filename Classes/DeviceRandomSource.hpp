#pragma once

#include "RandomSource.hpp"

#include <random>

/// The default randomness. getRandomPoint takes one value from the random device per call and
/// draws from a std::mt19937 freshly seeded with it (computed lazily by FreshMt19937, with the
/// very same results). selectIndex draws from one std::mt19937 for the whole process, seeded
/// once from the random device on first use. The device is opened once and kept open.
class DeviceRandomSource final : public RandomSource {
public:
    DeviceRandomSource();

    [[nodiscard]] int getRandomPoint(int min, int max) override;
    [[nodiscard]] std::size_t selectIndex(std::size_t count) override;
    [[nodiscard]] std::uint32_t nextRandomValue() override;

private:
    std::random_device m_device;
};
