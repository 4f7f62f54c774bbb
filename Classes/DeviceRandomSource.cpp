#include "DeviceRandomSource.hpp"

#include "FreshMt19937.hpp"

namespace {

// One generator for the whole process, seeded from the device on first use; the static's
// guarded initialisation makes that happen exactly once.
std::mt19937& processSelectGenerator(std::random_device& device) {
    static std::mt19937 generator(device());
    return generator;
}

} // namespace

// The library's own default device: libstdc++ names it "default", libc++ (the browser's) "/dev/urandom".
DeviceRandomSource::DeviceRandomSource() = default;

int DeviceRandomSource::getRandomPoint(int min, int max) {
    if (max < min) {
        return min;
    }
    FreshMt19937 generator(m_device());
    return std::uniform_int_distribution<int>(min, max)(generator);
}

std::size_t DeviceRandomSource::selectIndex(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(processSelectGenerator(m_device));
}

std::uint32_t DeviceRandomSource::nextRandomValue() {
    return m_device();
}
