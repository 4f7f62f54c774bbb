#pragma once

#include <SDL_mixer.h>

namespace engine::sdl {

/// The SDL_mixer functions the engine calls. The library is opened when audio first starts
/// rather than linked: with the fourteen codec libraries it needs it took about 4 ms of every
/// start in the dynamic loader (a tenth of the time to the first frame), and a headless run
/// never plays a sound. A static build (the browser's) links it, and the table holds the linked
/// functions instead. The build compiles one of mixer-opened/MixerLibrary.cpp and
/// mixer-linked/MixerLibrary.cpp.
struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) queryOpenDevice;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_SetPanning) setPanning;

    /// The library, opened on the first call and kept for the process's life (SDL_mixer's own
    /// state is process-wide too); nullptr when it cannot be opened, logged once. Main thread.
    [[nodiscard]] static const MixerLibrary* open();
    /// The library if open() has opened it, else nullptr: for shutting audio down without
    /// opening the library to do so.
    [[nodiscard]] static const MixerLibrary* ifOpen();
};

} // namespace engine::sdl
