#include "engine/platform/NullAudioEngine.hpp"

namespace engine {

void NullAudioEngine::preloadEffect(const std::string& file) {
    m_preloads.push_back(file);
}

unsigned NullAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    m_plays.push_back({file, loop, pitch, pan, gain});
    return ++m_lastId;
}

const std::vector<std::string>& NullAudioEngine::getPreloads() const {
    return m_preloads;
}

const std::vector<NullAudioEngine::PlayRequest>& NullAudioEngine::getPlays() const {
    return m_plays;
}

void NullAudioEngine::clear() {
    m_preloads.clear();
    m_plays.clear();
}

} // namespace engine
