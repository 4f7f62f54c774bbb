#include "ProcessMemory.hpp"

#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

namespace {

constexpr std::size_t BytesPerKib = 1024;

// Fills the figures /proc/self/status gives in kB.
void readStatus(ProcessMemory& memory) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        const std::string name = line.substr(0, colon);
        std::size_t* field = name == "VmRSS"      ? &memory.resident
                             : name == "VmHWM"    ? &memory.residentPeak
                             : name == "RssAnon"  ? &memory.anonymous
                             : name == "RssFile"  ? &memory.fileBacked
                             : name == "RssShmem" ? &memory.shared
                                                  : nullptr;
        std::size_t kib = 0;
        if (field != nullptr && std::istringstream(line.substr(colon + 1)) >> kib) {
            *field = kib * BytesPerKib;
        }
    }
}

} // namespace

ProcessMemory ProcessMemory::read() {
    ProcessMemory memory;
    readStatus(memory);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    const struct mallinfo2 heap = mallinfo2();
    memory.heapInUse = heap.uordblks + heap.hblkhd;
    memory.heapRetained = heap.fordblks;
    memory.heapMapped = heap.hblkhd;
#endif
    return memory;
}

std::size_t ProcessMemory::readResident() {
    // statm: total and resident size in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0;
    std::size_t residentPages = 0;
    if (!(statm >> total >> residentPages)) {
        return 0;
    }
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace app
