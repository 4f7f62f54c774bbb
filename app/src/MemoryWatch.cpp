#include "MemoryWatch.hpp"

#include "ProcessMemory.hpp"

#include <utility>

namespace app {

MemoryWatch::MemoryWatch(TakeSnapshot take) : m_take(std::move(take)) {}

void MemoryWatch::afterFrame() {
    const std::size_t resident = ProcessMemory::readResident();
    if (resident <= m_largestResident) {
        return;
    }
    m_largestResident = resident;
    m_peakJson = m_take().toJson();
}

std::string MemoryWatch::reportJson() {
    return "{\"peak\":" + m_peakJson + ",\"end\":" + m_take().toJson() + "}";
}

} // namespace app
