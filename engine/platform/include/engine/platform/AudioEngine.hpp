#pragma once

#include <string>

namespace engine {

/// Short sound effects: preload, then play many at once. A missing or unreadable file is
/// silent, with one log line.
class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    /// Loads an effect (wav, ogg or mp3 under the asset root) so its first play has no delay.
    virtual void preloadEffect(const std::string& file) = 0;
    /// Plays an effect; pitch 1 is unchanged, pan -1..1 (0 centre), gain 0..1. Returns an
    /// identifier of the playing effect, or 0 when nothing plays.
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
};

} // namespace engine
