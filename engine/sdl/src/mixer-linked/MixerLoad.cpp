#include "MixerLibrary.hpp"

#include <optional>

namespace engine::sdl {

// A static build (the browser's) links SDL_mixer: the table holds its functions.
std::optional<MixerLibrary> MixerLibrary::load() {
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

} // namespace engine::sdl
