#include "DeviceEntropyReader.hpp"

#include "engine/core/Log.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

DeviceEntropyReader::DeviceEntropyReader(std::string devicePath, std::size_t blockValues)
    : m_devicePath(std::move(devicePath)), m_block(std::max<std::size_t>(blockValues, 1)) {}

DeviceEntropyReader::~DeviceEntropyReader() {
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

std::optional<std::uint32_t> DeviceEntropyReader::next() {
    if (m_next == m_filled && !refill()) {
        return std::nullopt;
    }
    return m_block[m_next++];
}

int DeviceEntropyReader::blocksRead() const {
    return m_blocksRead;
}

bool DeviceEntropyReader::refill() {
    if (m_failed || !openDevice()) {
        return false;
    }
    const std::size_t bytes = m_block.size() * sizeof(std::uint32_t);
    ssize_t got = 0;
    do {
        got = ::read(m_descriptor, m_block.data(), bytes);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        fail("cannot read", errno);
        return false;
    }
    // A short read keeps its whole values; the bytes of a cut-off value are dropped.
    const std::size_t values = static_cast<std::size_t>(got) / sizeof(std::uint32_t);
    if (values == 0) {
        fail("no more data from", 0);
        return false;
    }
    m_next = 0;
    m_filled = values;
    ++m_blocksRead;
    return true;
}

bool DeviceEntropyReader::openDevice() {
    if (m_descriptor >= 0) {
        return true;
    }
    do {
        m_descriptor = ::open(m_devicePath.c_str(), O_RDONLY | O_CLOEXEC);
    } while (m_descriptor < 0 && errno == EINTR);
    if (m_descriptor < 0) {
        fail("cannot open", errno);
        return false;
    }
    return true;
}

void DeviceEntropyReader::fail(const std::string& what, int error) {
    m_failed = true;
    std::string message = what + " " + m_devicePath;
    if (error != 0) {
        message += ": " + std::string(std::strerror(error));
    }
    engine::Log::write("RANDOM", message);
}
