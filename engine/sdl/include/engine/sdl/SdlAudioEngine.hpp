#pragma once

#include "engine/platform/AudioEngine.hpp"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// Sound effects through SDL's mixer library: each file (wav, ogg, mp3 under the asset root)
/// decoded once, each play on a channel of its own, so effects started together all sound and
/// none cuts another off. A pitch other than 1 plays a resampled copy of the effect, made once
/// per pitch and kept among the MaxPitchedCopies played last (a copy still sounding is kept
/// beyond them). A missing or unreadable file is silent with one log line; so is every effect
/// when no audio device can be opened, and, in the browser, until the page's first touch or key
/// lets it sound. Use one at a time: the mixer's channels are process-wide.
class SdlAudioEngine final : public AudioEngine {
public:
    /// Channels opened at start; more are added, up to MaxChannels, when all are busy.
    static constexpr int InitialChannels = 16;
    static constexpr int MaxChannels = 64;
    /// Resampled copies kept, over every effect.
    static constexpr int MaxPitchedCopies = 8;

    explicit SdlAudioEngine(std::filesystem::path assetRoot);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    /// Whether the output device is open.
    [[nodiscard]] bool isAvailable() const;
    void preloadEffect(const std::string& file) override;
    /// pan -1 (left) .. 1 (right), gain 0..1 and pitch (see effectivePitch()) are clamped;
    /// returns a new identifier, or 0 when nothing plays (missing file, no device, every
    /// channel busy).
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;

    /// Effects sounding now.
    [[nodiscard]] int getPlayingCount() const;
    /// Files decoded from disk so far (each at most once).
    [[nodiscard]] unsigned getDecodeCount() const;
    /// Resampled copies held now.
    [[nodiscard]] std::size_t getPitchedCopyCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
