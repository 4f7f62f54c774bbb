#include "plugins/RewardedVideoListener.hpp"

namespace plugins {

RewardedVideoListener::~RewardedVideoListener() = default;

} // namespace plugins
