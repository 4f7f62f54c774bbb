#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Reads a random device in blocks: one read system call fills a block of 32-bit values, which
/// are then handed out one by one in the order they were read. The device is opened on first
/// use (read-only, close-on-exec), kept open, and closed when the reader is destroyed. When it
/// cannot be opened or a read gives no whole value (an error or the end of the file), the
/// reader logs that once and gives no more values. Used on one thread.
class DeviceEntropyReader {
public:
    /// The kernel's random device: the same quality as std::random_device's, one read per block.
    static constexpr const char* kSystemDevice = "/dev/urandom";
    /// Values per read: one system call serves a few hundred draws.
    static constexpr std::size_t kDefaultBlockValues = 256;

    /// A reader of `devicePath`; `blockValues` (at least 1) values are asked for per read.
    explicit DeviceEntropyReader(std::string devicePath = kSystemDevice, std::size_t blockValues = kDefaultBlockValues);
    ~DeviceEntropyReader();
    DeviceEntropyReader(const DeviceEntropyReader&) = delete;
    DeviceEntropyReader& operator=(const DeviceEntropyReader&) = delete;

    /// The next value read from the device, or none once the device has failed.
    [[nodiscard]] std::optional<std::uint32_t> next();
    /// The reads of the device that gave values so far.
    [[nodiscard]] int blocksRead() const;

private:
    // Reads the next block; false (logged) when the device gives no whole value.
    bool refill();
    bool openDevice();
    void fail(const std::string& what, int error);

    std::string m_devicePath;
    int m_descriptor = -1;
    std::vector<std::uint32_t> m_block;
    std::size_t m_next = 0;
    std::size_t m_filled = 0;
    int m_blocksRead = 0;
    bool m_failed = false;
};
