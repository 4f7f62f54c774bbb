#pragma once

#include "engine/platform/AudioEngine.hpp"

#include <string>
#include <vector>

namespace engine {

/// An audio engine that plays nothing and records every request, for tests and headless runs.
class NullAudioEngine final : public AudioEngine {
public:
    /// One playEffect() call as it was made.
    struct PlayRequest {
        std::string file;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    void preloadEffect(const std::string& file) override;
    /// Records the request and returns a new identifier (1, 2, ...), as if it played.
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;

    /// Every preloaded file, in call order (repeats included).
    [[nodiscard]] const std::vector<std::string>& getPreloads() const;
    /// Every play request, in call order.
    [[nodiscard]] const std::vector<PlayRequest>& getPlays() const;
    /// Forgets what was recorded; identifiers keep counting.
    void clear();

private:
    std::vector<std::string> m_preloads;
    std::vector<PlayRequest> m_plays;
    unsigned m_lastId = 0;
};

} // namespace engine
