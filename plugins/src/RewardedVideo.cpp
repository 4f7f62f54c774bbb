#include "plugins/RewardedVideo.hpp"

namespace plugins {

RewardedVideo::~RewardedVideo() = default;

} // namespace plugins
