#include "DeviceRandomSource.hpp"

#include "UniformInt.hpp"

#include <utility>

DeviceRandomSource::DeviceRandomSource(std::string devicePath) : m_device(std::move(devicePath)) {}

int DeviceRandomSource::getRandomPoint(int min, int max) {
    return m_fresh.uniform(min, max, [this] { return nextDeviceValue(); });
}

std::size_t DeviceRandomSource::selectIndex(std::size_t count) {
    return UniformInt::index(count, processSelectGenerator());
}

std::uint32_t DeviceRandomSource::nextRandomValue() {
    return m_fresh.takeSeed([this] { return nextDeviceValue(); });
}

std::uint32_t DeviceRandomSource::nextDeviceValue() {
    if (!m_fallback) {
        if (const std::optional<std::uint32_t> value = m_device.next()) {
            return *value;
        }
        // The library's own default device: libstdc++ calls it "default", the browser's libc++
        // "/dev/urandom", and each refuses the other's name.
        m_fallback.emplace();
    }
    return (*m_fallback)();
}

std::mt19937& DeviceRandomSource::processSelectGenerator() {
    // One generator for the whole process, seeded from the device on first use; the static's
    // guarded initialisation makes that happen exactly once.
    static std::mt19937 generator(nextRandomValue());
    return generator;
}
