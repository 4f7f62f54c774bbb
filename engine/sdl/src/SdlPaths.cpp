#include "engine/sdl/SdlPaths.hpp"

#include "Platform.hpp"
#include "SdlHandles.hpp"

namespace engine {

std::filesystem::path SdlPaths::userDataFolder(const std::string& organisation, const std::string& application) {
    return sdl::platform::userDataFolder(organisation, application);
}

std::filesystem::path SdlPaths::executableFolder() {
    const sdl::SdlStringPtr folder(SDL_GetBasePath());
    if (!folder) {
        return {};
    }
    return {folder.get()};
}

} // namespace engine
