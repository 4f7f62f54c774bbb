#pragma once

#include "AppHost.hpp"

#include <cstdint>
#include <optional>

namespace plugins {
class AdStandIn;
class RewardedVideoStandIn;
} // namespace plugins

namespace app {

/// The stand-ins behind the game's ad and rewarded-video services, as the set-up made them
/// (owned by the services; alive until the next installGameServices).
struct GameStandIns {
    plugins::AdStandIn* ads = nullptr;
    plugins::RewardedVideoStandIn* video = nullptr;
};

/// Builds the game's services and registers them as what its getInstance calls return
/// (GameServices): the sound, the ads over the ad stand-in, the coin seller over the
/// rewarded-video stand-in, the animations, the wallet that keeps "total-coins", the local date
/// (Today), and the random source, seeded with `seed` when given, else the random device. Each runs its set-up at its
/// first use. An allocation failure ends the process with "FATAL: Not enough memory".
GameStandIns installGameServices(std::optional<std::uint32_t> seed);

/// The game as the host runs it: its application object, the screens `--start` names, its
/// services (installGameServices, with the `--seed` flag) and the handlers of the `ads` and
/// `video` commands over the stand-ins. Shared by the desktop and the browser entry points.
[[nodiscard]] AppSetup makeGameSetup();

} // namespace app
