#include "MixerLibrary.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>
#include <optional>
#include <string>

namespace engine::sdl {

namespace {

// Which SDL_mixer the desktop build opens when audio starts.
constexpr const char* kMixerSoname = "libSDL2_mixer-2.0.so.0";

// Sets `function` to the library's symbol `name`; false when it has none.
template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> load() {
    void* library = SDL_LoadObject(kMixerSoname);
    if (library == nullptr) {
        Log::write("AUDIO", std::string("cannot open SDL_mixer: ") + SDL_GetError());
        return std::nullopt;
    }
    MixerLibrary mixer{};
    const bool complete =
        resolve(library, "Mix_Init", mixer.init) && resolve(library, "Mix_Quit", mixer.quit) &&
        resolve(library, "Mix_OpenAudioDevice", mixer.openAudioDevice) &&
        resolve(library, "Mix_CloseAudio", mixer.closeAudio) &&
        resolve(library, "Mix_QuerySpec", mixer.queryOpenDevice) &&
        resolve(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
        resolve(library, "Mix_HaltChannel", mixer.haltChannel) && resolve(library, "Mix_LoadWAV", mixer.loadWav) &&
        resolve(library, "Mix_QuickLoad_RAW", mixer.quickLoadRaw) &&
        resolve(library, "Mix_FreeChunk", mixer.freeChunk) && resolve(library, "Mix_PlayChannel", mixer.playChannel) &&
        resolve(library, "Mix_Playing", mixer.playing) && resolve(library, "Mix_Volume", mixer.volume) &&
        resolve(library, "Mix_SetPanning", mixer.setPanning);
    if (!complete) {
        Log::write("AUDIO", std::string("SDL_mixer lacks a function: ") + SDL_GetError());
        SDL_UnloadObject(library);
        return std::nullopt;
    }
    // Kept loaded: chunks and the device may live until the process ends.
    return mixer;
}

// What open() found, on the main thread only.
struct LoadState {
    std::optional<MixerLibrary> library;
    bool tried = false;
};

LoadState& loadState() {
    static LoadState state;
    return state;
}

} // namespace

const MixerLibrary* MixerLibrary::open() {
    LoadState& state = loadState();
    if (!state.tried) {
        state.tried = true;
        state.library = load();
    }
    return state.library ? &*state.library : nullptr;
}

const MixerLibrary* MixerLibrary::ifOpen() {
    const LoadState& state = loadState();
    return state.library ? &*state.library : nullptr;
}

} // namespace engine::sdl
