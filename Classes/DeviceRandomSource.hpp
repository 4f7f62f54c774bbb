#pragma once

#include "DeviceEntropyReader.hpp"
#include "FreshMt19937Stream.hpp"
#include "RandomSource.hpp"

#include <optional>
#include <random>
#include <string>

/// The default randomness. Values come from the random device, read a block at a time
/// (DeviceEntropyReader); each getRandomPoint takes the next one and draws from a std::mt19937
/// freshly seeded with it (computed ahead in batches by FreshMt19937Stream, with the very same
/// results). selectIndex draws from one std::mt19937 for the whole process, seeded once from the
/// device on first use. Both map the outputs with UniformInt. Should the device fail, std::random_device takes over.
class DeviceRandomSource final : public RandomSource {
public:
    /// Reads `devicePath`: the system's random device by default, another file in tests.
    explicit DeviceRandomSource(std::string devicePath = DeviceEntropyReader::kSystemDevice);

    [[nodiscard]] int getRandomPoint(int min, int max) override;
    [[nodiscard]] std::size_t selectIndex(std::size_t count) override;
    [[nodiscard]] std::uint32_t nextRandomValue() override;

private:
    // The device's next value, straight from the reader (or the fallback).
    std::uint32_t nextDeviceValue();
    std::mt19937& processSelectGenerator();

    DeviceEntropyReader m_device;
    // Used only once the device has failed (the reader logs that).
    std::optional<std::random_device> m_fallback;
    FreshMt19937Stream m_fresh;
};
