#include "engine_sdl/SdlPaths.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <memory>

#ifdef __EMSCRIPTEN__
#include "web/WebPage.hpp"

#include <system_error>
#endif

namespace engine {

namespace {

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};
using SdlString = std::unique_ptr<char, SdlFree>;

} // namespace

std::filesystem::path SdlPaths::userDataFolder(const std::string& organisation, const std::string& application) {
#ifdef __EMSCRIPTEN__
    // Only the page's persistent folder outlives the page; without IndexedDB there is none, and
    // the caller says so in its own words.
    if (!sdl::web::hasPersistentStorage()) {
        return {};
    }
    const std::filesystem::path folder =
        std::filesystem::path(sdl::web::persistentFolder()) / organisation / application;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::write("PATHS", "cannot make " + folder.string() + ": " + error.message());
        return {};
    }
    return folder;
#else
    const SdlString folder(SDL_GetPrefPath(organisation.c_str(), application.c_str()));
    if (!folder) {
        Log::write("PATHS", std::string("no user data folder: ") + SDL_GetError());
        return {};
    }
    return {folder.get()};
#endif
}

std::filesystem::path SdlPaths::executableFolder() {
    const SdlString folder(SDL_GetBasePath());
    if (!folder) {
        return {};
    }
    return {folder.get()};
}

} // namespace engine
