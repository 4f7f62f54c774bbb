#include "ServiceInstance.hpp"

#include "engine/core/Log.hpp"

#include <cstdlib>

namespace service_instance {

void failOutOfMemory(const char* logTag) {
    engine::Log::write(logTag, "FATAL: Not enough memory");
    std::abort();
}

void failNotRegistered(const char* logTag) {
    engine::Log::write(logTag, "FATAL: not registered by the application's set-up");
    std::abort();
}

} // namespace service_instance
