#pragma once

#include "engine/core/AssetFiles.hpp"

#include <SDL.h>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::sdl {

/// The files of the asset root that come after the start (the web page downloads all but the
/// title's after its first frame), as its "arriving.txt" names them: one a line, a picture's
/// with its pixel size ("FILE WIDTH HEIGHT"). A root without the list has no such files.
struct ArrivingFiles {
    /// The list of `files`' root; a line it cannot read is skipped with one log line.
    [[nodiscard]] static ArrivingFiles read(const AssetFiles& files);

    std::unordered_set<std::string> names;
    std::unordered_map<std::string, SDL_Point> pictureSizes;
};

} // namespace engine::sdl
