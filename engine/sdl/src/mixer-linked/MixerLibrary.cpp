#include "MixerLibrary.hpp"

namespace engine::sdl {

namespace {

// A static build (the browser's) links SDL_mixer: the table holds its functions.
MixerLibrary linkedFunctions() {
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

// Set by open(), on the main thread only.
const MixerLibrary* g_opened = nullptr;

} // namespace

const MixerLibrary* MixerLibrary::open() {
    static const MixerLibrary library = linkedFunctions();
    g_opened = &library;
    return g_opened;
}

const MixerLibrary* MixerLibrary::ifOpen() {
    return g_opened;
}

} // namespace engine::sdl
