#include "plugins/Analytics.hpp"

#include "engine/core/Log.hpp"

namespace plugins {

bool Analytics::init() {
    engine::Log::write("ANALYTICS", "started with default settings; nothing is recorded");
    return true;
}

} // namespace plugins
