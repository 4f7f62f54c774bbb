#include "engine/sdl/SdlAudioEngine.hpp"

#include "ArrivingFiles.hpp"
#include "MixerInit.hpp"
#include "Platform.hpp"
#include "SdlHandles.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdl/SdlPitchShift.hpp"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// A resampled copy of an effect; the chunk points into samples and does not own them.
struct PitchedChunk {
    std::vector<std::int16_t> samples;
    sdl::ChunkPtr chunk;
};

struct Effect {
    // Null when the file could not be decoded.
    sdl::ChunkPtr chunk;
    // The file was not there: it may still come (the web page downloads the sounds after its
    // first frame), so the next play looks again.
    bool missing = false;
    // Keyed by the pitch in hundredths: closer pitches sound the same.
    std::map<long, PitchedChunk> pitched;
};

Uint8 panVolume(float side) {
    return static_cast<Uint8>(std::lround(255.0f * std::clamp(side, 0.0f, 1.0f)));
}

} // namespace

struct SdlAudioEngine::Impl {
    // A resampled copy: its effect and its pitch key.
    using PitchedCopy = std::pair<Effect*, long>;

    explicit Impl(std::filesystem::path root) : files(std::move(root)), arriving(sdl::ArrivingFiles::read(files)) {}

    [[nodiscard]] const sdl::MixerLibrary& library() const { return mixer.library(); }
    Effect& effectFor(const std::string& file);
    Mix_Chunk* chunkAtPitch(Effect& effect, float pitch);
    /// Drops the least recently played copies beyond MaxPitchedCopies, except those sounding.
    void dropOldCopies();
    [[nodiscard]] bool isSounding(const Mix_Chunk* chunk) const;
    int freeChannel();

    sdl::MixerInit mixer;
    AssetFiles files;
    // Sounds still to come are missing without a word until then.
    sdl::ArrivingFiles arriving;
    // Node-based, so the effects stay where the copies' list points.
    std::unordered_map<std::string, Effect> effects;
    // Most recently played first.
    std::list<PitchedCopy> pitchedCopies;
    // The chunk each channel was last given, to tell which copies are sounding.
    std::vector<const Mix_Chunk*> channelChunks;
    int channels = 0;
    unsigned decodeCount = 0;
    unsigned lastId = 0;
    bool warnedFull = false;
};

Effect& SdlAudioEngine::Impl::effectFor(const std::string& file) {
    const std::filesystem::path path = files.fullPathFor(file);
    std::error_code error;
    const bool there = !path.empty() && std::filesystem::is_regular_file(path, error);
    const auto found = effects.find(file);
    if (found != effects.end()) {
        if (!found->second.missing || !there) {
            return found->second;
        }
        effects.erase(found);
    }
    Effect& effect = effects[file];
    effect.missing = !there;
    if (there) {
        effect.chunk.reset(library().loadWav(path.string().c_str()));
    }
    if (effect.chunk) {
        ++decodeCount;
    } else if (!effect.missing || arriving.names.count(file) == 0) {
        Log::write("AUDIO", "cannot load " + file);
    }
    return effect;
}

Mix_Chunk* SdlAudioEngine::Impl::chunkAtPitch(Effect& effect, float pitch) {
    if (pitch == 1.0f) {
        return effect.chunk.get();
    }
    const long key = std::lround(pitch * 100.0f);
    const PitchedCopy name{&effect, key};
    const auto found = effect.pitched.find(key);
    if (found != effect.pitched.end()) {
        pitchedCopies.splice(pitchedCopies.begin(), pitchedCopies,
                             std::find(pitchedCopies.begin(), pitchedCopies.end(), name));
        return found->second.chunk.get();
    }
    dropOldCopies();
    // The device was opened without format changes, so chunks hold 16-bit frames of its channels.
    constexpr std::size_t frameBytes = sizeof(std::int16_t) * sdl::MixerInit::Channels;
    const Mix_Chunk& source = *effect.chunk;
    PitchedChunk& copy = effect.pitched[key];
    copy.samples = resampleForPitch(reinterpret_cast<const std::int16_t*>(source.abuf), source.alen / frameBytes,
                                    sdl::MixerInit::Channels, static_cast<float>(key) / 100.0f);
    copy.chunk.reset(library().quickLoadRaw(reinterpret_cast<Uint8*>(copy.samples.data()),
                                            static_cast<Uint32>(copy.samples.size() * sizeof(std::int16_t))));
    pitchedCopies.push_front(name);
    return copy.chunk ? copy.chunk.get() : effect.chunk.get();
}

void SdlAudioEngine::Impl::dropOldCopies() {
    // Room for the copy about to be made.
    auto candidate = pitchedCopies.end();
    while (pitchedCopies.size() >= static_cast<std::size_t>(MaxPitchedCopies) && candidate != pitchedCopies.begin()) {
        --candidate;
        Effect& effect = *candidate->first;
        const auto copy = effect.pitched.find(candidate->second);
        if (isSounding(copy->second.chunk.get())) {
            continue;
        }
        effect.pitched.erase(copy);
        candidate = pitchedCopies.erase(candidate);
    }
}

bool SdlAudioEngine::Impl::isSounding(const Mix_Chunk* chunk) const {
    for (std::size_t channel = 0; channel < channelChunks.size(); ++channel) {
        if (channelChunks[channel] == chunk && library().playing(static_cast<int>(channel)) != 0) {
            return true;
        }
    }
    return false;
}

int SdlAudioEngine::Impl::freeChannel() {
    for (;;) {
        for (int channel = 0; channel < channels; ++channel) {
            if (library().playing(channel) == 0) {
                return channel;
            }
        }
        if (channels >= MaxChannels) {
            return -1;
        }
        channels = library().allocateChannels(std::min(channels + InitialChannels, MaxChannels));
    }
}

SdlAudioEngine::SdlAudioEngine(std::filesystem::path assetRoot) : m_impl(std::make_unique<Impl>(std::move(assetRoot))) {
    if (m_impl->mixer.ok()) {
        m_impl->channels = m_impl->library().allocateChannels(InitialChannels);
    }
}

SdlAudioEngine::~SdlAudioEngine() {
    if (m_impl->mixer.ok()) {
        m_impl->library().haltChannel(-1);
    }
}

bool SdlAudioEngine::isAvailable() const {
    return m_impl->mixer.ok();
}

void SdlAudioEngine::preloadEffect(const std::string& file) {
    if (m_impl->mixer.ok()) {
        static_cast<void>(m_impl->effectFor(file));
    }
}

unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (!m_impl->mixer.ok()) {
        return 0;
    }
    // A page sounds only after its first touch or key; effects held back till then would all
    // start at once, late.
    if (!sdl::platform::soundUnlocked()) {
        return 0;
    }
    Effect& effect = m_impl->effectFor(file);
    if (!effect.chunk) {
        return 0;
    }
    Mix_Chunk* chunk = m_impl->chunkAtPitch(effect, effectivePitch(pitch));
    const int channel = m_impl->freeChannel();
    if (channel < 0) {
        if (!m_impl->warnedFull) {
            m_impl->warnedFull = true;
            Log::write("AUDIO", "every channel is busy; effects beyond them are dropped");
        }
        return 0;
    }
    // The channel is idle, so its volume and panning are set before a single sample plays.
    const float balance = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    const float volume = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
    m_impl->library().volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    m_impl->library().setPanning(channel, panVolume(1.0f - balance), panVolume(1.0f + balance));
    if (m_impl->library().playChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::write("AUDIO", "cannot play " + file + ": " + Mix_GetError());
        return 0;
    }
    if (m_impl->channelChunks.size() <= static_cast<std::size_t>(channel)) {
        m_impl->channelChunks.resize(static_cast<std::size_t>(channel) + 1, nullptr);
    }
    m_impl->channelChunks[static_cast<std::size_t>(channel)] = chunk;
    return ++m_impl->lastId;
}

int SdlAudioEngine::getPlayingCount() const {
    return m_impl->mixer.ok() ? m_impl->library().playing(-1) : 0;
}

unsigned SdlAudioEngine::getDecodeCount() const {
    return m_impl->decodeCount;
}

std::size_t SdlAudioEngine::getPitchedCopyCount() const {
    return m_impl->pitchedCopies.size();
}

} // namespace engine
