#include "plugins/AdPlugin.hpp"

namespace plugins {

AdPlugin::~AdPlugin() = default;

} // namespace plugins
