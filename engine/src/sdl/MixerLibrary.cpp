#include "MixerLibrary.hpp"

#include "engine/Log.hpp"

#include <SDL.h>
#include <optional>
#include <string>

#ifndef VT_MIXER_SONAME
#define VT_MIXER_SONAME "libSDL2_mixer-2.0.so.0"
#endif

namespace engine::sdl {

namespace {

#ifdef VT_MIXER_LINKED

std::optional<MixerLibrary> load() {
    MixerLibrary mixer{};
    mixer.init = &Mix_Init;
    mixer.quit = &Mix_Quit;
    mixer.openAudioDevice = &Mix_OpenAudioDevice;
    mixer.closeAudio = &Mix_CloseAudio;
    mixer.queryOpenDevice = &Mix_QuerySpec;
    mixer.allocateChannels = &Mix_AllocateChannels;
    mixer.haltChannel = &Mix_HaltChannel;
    mixer.loadWav = &Mix_LoadWAV;
    mixer.quickLoadRaw = &Mix_QuickLoad_RAW;
    mixer.freeChunk = &Mix_FreeChunk;
    mixer.playChannel = &Mix_PlayChannel;
    mixer.playing = &Mix_Playing;
    mixer.volume = &Mix_Volume;
    mixer.setPanning = &Mix_SetPanning;
    return mixer;
}

#else

// Sets `function` to the library's symbol `name`; false when it has none.
template <typename Function>
bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> load() {
    void* library = SDL_LoadObject(VT_MIXER_SONAME);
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

#endif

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
