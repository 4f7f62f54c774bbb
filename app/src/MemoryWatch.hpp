#pragma once

#include "MemorySnapshot.hpp"

#include <cstddef>
#include <functional>
#include <string>

namespace app {

/// Follows the resident size frame by frame and keeps the snapshot of the frame where it was
/// largest, for `--memory-report`. The kernel's own high-water mark, in every snapshot, also
/// counts what a frame held for a moment.
class MemoryWatch {
public:
    using TakeSnapshot = std::function<MemorySnapshot()>;

    explicit MemoryWatch(TakeSnapshot take);

    /// Reads the resident size; a new largest one takes a snapshot.
    void afterFrame();
    /// {"peak": SNAPSHOT, "end": SNAPSHOT} on one line, the end taken now.
    [[nodiscard]] std::string reportJson();

private:
    TakeSnapshot m_take;
    std::size_t m_largestResident = 0;
    std::string m_peakJson = "{}";
};

} // namespace app
