#pragma once

#include "DrawTarget.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/ViewMapping.hpp"

#include <vector>

namespace engine::sdl {

/// Whether the command paints every pixel of `target` without blending: an opaque picture, an
/// opaque layer or an opaque fill over all of it, unturned.
[[nodiscard]] bool coversOpaquely(const DrawCommand& command, const DrawTarget& target);

/// Marks in `hidden` (one entry per command) the drawing commands that cannot show: those of a
/// target (the frame, or a layer being painted) before a later command that covers the whole of
/// it opaquely outside any clip. Render target passes, clips and layers' painting are never
/// hidden: later commands and frames depend on them. A layer's target, cleared transparent, is
/// marked opaque when something covers it opaquely, transparent otherwise.
void findHiddenCommands(const DrawList& list, const ViewMapping& view, std::vector<bool>& hidden);

} // namespace engine::sdl
