#pragma once

#include "MixerLibrary.hpp"
#include "SubsystemInit.hpp"

namespace engine::sdl {

/// SDL_mixer (opened on the first start), its decoders (ogg, mp3) and an open output device for
/// the object's lifetime. The device is opened as 16-bit stereo at 44.1 kHz with no format
/// changes allowed, so every loaded chunk holds interleaved signed 16-bit stereo samples.
class MixerInit {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;

    MixerInit();
    ~MixerInit();
    MixerInit(const MixerInit&) = delete;
    MixerInit& operator=(const MixerInit&) = delete;

    /// True when the output device is open.
    [[nodiscard]] bool ok() const;
    /// The mixer's functions; only while ok().
    [[nodiscard]] const MixerLibrary& library() const;

private:
    SubsystemInit m_audio;
    const MixerLibrary* m_mixer = nullptr;
    bool m_open = false;
};

} // namespace engine::sdl
