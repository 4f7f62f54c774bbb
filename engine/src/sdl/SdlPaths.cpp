#include "engine_sdl/SdlPaths.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <memory>

namespace engine {

namespace {

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};
using SdlString = std::unique_ptr<char, SdlFree>;

} // namespace

std::filesystem::path SdlPaths::userDataFolder(const std::string& organisation, const std::string& application) {
    const SdlString folder(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
    if (!folder) {
        Log::write("PATHS", std::string("no user data folder: ") + SDL_GetError());
        return {};
    }
    return {folder.get()};
}

std::filesystem::path SdlPaths::executableFolder() {
    const SdlString folder(SDL_GetBasePath());
    if (!folder) {
        return {};
    }
    return {folder.get()};
}

} // namespace engine
