#include "MixerInit.hpp"

#include "engine/Log.hpp"

#include <SDL_mixer.h>
#include <string>

namespace engine::sdl {

MixerInit::MixerInit() : m_audio(SDL_INIT_AUDIO) {
    if (!m_audio.ok()) {
        return;
    }
    // Decoders that are missing only make their files unreadable; wav always works.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    constexpr int chunkFrames = 1024;
    m_open = Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, chunkFrames, nullptr, 0) == 0;
    if (!m_open) {
        Log::write("AUDIO", std::string("cannot open the audio device: ") + Mix_GetError());
    }
}

MixerInit::~MixerInit() {
    if (m_open) {
        Mix_CloseAudio();
    }
    Mix_Quit();
}

bool MixerInit::ok() const {
    return m_open;
}

} // namespace engine::sdl
