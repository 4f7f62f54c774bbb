#pragma once

#include <cstddef>

namespace app {

/// What the kernel and the allocator say the process holds, in bytes; 0 where the platform
/// does not tell.
struct ProcessMemory {
    /// Resident now, and the most so far (the kernel's high-water mark).
    std::size_t resident = 0;
    std::size_t residentPeak = 0;
    /// The resident share of anonymous memory (heap, stacks), of mapped files (the executable
    /// and its shared libraries) and of shared memory.
    std::size_t anonymous = 0;
    std::size_t fileBacked = 0;
    std::size_t shared = 0;
    /// The allocator's heap: handed out, free but kept from the system, and in blocks mapped
    /// on their own.
    std::size_t heapInUse = 0;
    std::size_t heapRetained = 0;
    std::size_t heapMapped = 0;

    [[nodiscard]] static ProcessMemory read();
    /// The resident size alone, from one short read.
    [[nodiscard]] static std::size_t readResident();
};

} // namespace app
