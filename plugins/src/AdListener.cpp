#include "plugins/AdListener.hpp"

namespace plugins {

AdListener::~AdListener() = default;

} // namespace plugins
