#include "MixerInit.hpp"

#include "engine/core/Log.hpp"

#include <string>

namespace engine::sdl {

MixerInit::MixerInit() : m_audio(SDL_INIT_AUDIO) {
    if (!m_audio.ok()) {
        return;
    }
    m_mixer = MixerLibrary::open();
    if (m_mixer == nullptr) {
        return;
    }
    // Decoders that are missing only make their files unreadable; wav always works.
    m_mixer->init(MIX_INIT_OGG | MIX_INIT_MP3);
    constexpr int chunkFrames = 1024;
    m_open = m_mixer->openAudioDevice(Frequency, AUDIO_S16SYS, Channels, chunkFrames, nullptr, 0) == 0;
    if (!m_open) {
        Log::write("AUDIO", std::string("cannot open the audio device: ") + Mix_GetError());
    }
}

MixerInit::~MixerInit() {
    if (m_mixer == nullptr) {
        return;
    }
    if (m_open) {
        m_mixer->closeAudio();
    }
    m_mixer->quit();
}

bool MixerInit::ok() const {
    return m_open;
}

const MixerLibrary& MixerInit::library() const {
    return *m_mixer;
}

} // namespace engine::sdl
