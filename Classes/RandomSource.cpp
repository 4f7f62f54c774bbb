#include "RandomSource.hpp"

#include "DeviceRandomSource.hpp"

#include <utility>

RandomSource::~RandomSource() = default;

RandomSource& RandomSource::processSource() {
    return *processSlot();
}

void RandomSource::installProcessSource(std::unique_ptr<RandomSource> source) {
    if (source) {
        processSlot() = std::move(source);
    }
}

std::unique_ptr<RandomSource>& RandomSource::processSlot() {
    // The random device unless the application installed another source at start.
    static std::unique_ptr<RandomSource> slot = std::make_unique<DeviceRandomSource>();
    return slot;
}
