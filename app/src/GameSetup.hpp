#pragma once

#include "AppHost.hpp"

namespace app {

/// The game as the host runs it: its application object, the screens `--start` names and the
/// handlers of the `ads` and `video` commands over the service stand-ins. Shared by the desktop
/// and the browser entry points.
[[nodiscard]] AppSetup makeGameSetup();

} // namespace app
