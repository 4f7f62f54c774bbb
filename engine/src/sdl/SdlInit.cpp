#include "SdlInit.hpp"

#include "engine/Log.hpp"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <string>

namespace engine::sdl {

SubsystemInit::SubsystemInit(Uint32 flags) : m_flags(flags), m_ok(SDL_InitSubSystem(flags) == 0) {
    if (!m_ok) {
        Log::write("SDL", std::string("cannot start a subsystem: ") + SDL_GetError());
    }
}

SubsystemInit::~SubsystemInit() {
    if (m_ok) {
        SDL_QuitSubSystem(m_flags);
    }
}

bool SubsystemInit::ok() const {
    return m_ok;
}

TtfInit::TtfInit() : m_ok(TTF_Init() == 0) {
    if (!m_ok) {
        Log::write("FONT", std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
}

TtfInit::~TtfInit() {
    if (m_ok) {
        TTF_Quit();
    }
}

bool TtfInit::ok() const {
    return m_ok;
}

ImageInit::ImageInit() {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::write("TEXTURE", std::string("cannot start the PNG loader: ") + IMG_GetError());
    }
}

ImageInit::~ImageInit() {
    IMG_Quit();
}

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
