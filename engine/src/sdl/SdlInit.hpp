#pragma once

#include <SDL.h>

namespace engine::sdl {

/// One SDL subsystem (video, audio) held for the object's lifetime. SDL counts these, so several
/// owners of the same subsystem may live at once.
class SubsystemInit {
public:
    explicit SubsystemInit(Uint32 flags);
    ~SubsystemInit();
    SubsystemInit(const SubsystemInit&) = delete;
    SubsystemInit& operator=(const SubsystemInit&) = delete;

    /// False when SDL refused; the reason has been logged.
    [[nodiscard]] bool ok() const;

private:
    Uint32 m_flags;
    bool m_ok;
};

/// SDL_ttf for the object's lifetime (counted by the library).
class TtfInit {
public:
    TtfInit();
    ~TtfInit();
    TtfInit(const TtfInit&) = delete;
    TtfInit& operator=(const TtfInit&) = delete;

    [[nodiscard]] bool ok() const;

private:
    bool m_ok;
};

/// SDL_image's PNG loader for the object's lifetime. The library reloads lazily after
/// IMG_Quit, so an early quit by one owner only costs the next load a moment.
class ImageInit {
public:
    ImageInit();
    ~ImageInit();
    ImageInit(const ImageInit&) = delete;
    ImageInit& operator=(const ImageInit&) = delete;
};

/// SDL_mixer's decoders (ogg, mp3) and an open output device for the object's lifetime. The
/// device is opened as 16-bit stereo at 44.1 kHz with no format changes allowed, so every
/// loaded chunk holds interleaved signed 16-bit stereo samples.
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

private:
    SubsystemInit m_audio;
    bool m_open = false;
};

} // namespace engine::sdl
