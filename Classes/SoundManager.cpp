#include "SoundManager.hpp"

#include "ServiceInstance.hpp"
#include "SettingsKeys.hpp"
#include "Stage.hpp"
#include "engine/platform/AudioEngine.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <array>
#include <new>

namespace {

constexpr const char* kLaunchEffect = "launch.mp3";
constexpr const char* kClickEffect = "click.mp3";
constexpr const char* kBackEffect = "back.wav";
constexpr const char* kWrongEffect = "wrong.wav";
constexpr const char* kStartEffect = "start.ogg";
constexpr const char* kHintEffect = "hint.wav";
constexpr const char* kWinEffect = "win.ogg";

// The order the effects are loaded in.
constexpr std::array<const char*, 7> kPreloadOrder = {kLaunchEffect, kClickEffect, kBackEffect, kWrongEffect,
                                                      kStartEffect,  kHintEffect,  kWinEffect};

// No store means nothing was ever switched off.
bool readSoundSwitch() {
    const engine::SettingsStore* store = Stage::settings();
    return store == nullptr ||
           store->getBoolForKey(std::string(SettingsKeys::kSoundsEnabled), SettingsKeys::kDefaultSoundsEnabled);
}

} // namespace

SoundManager* SoundManager::getInstance() {
    return ServiceInstance<SoundManager>::get(
        "SOUND", [] { return new (std::nothrow) SoundManager(); }, [](SoundManager& sounds) { sounds.init(); });
}

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() = default;

bool SoundManager::init() {
    _enabled = readSoundSwitch();
    // Loaded whatever the switch says, so turning sound on later needs no load.
    if (engine::AudioEngine* engine = Stage::audio()) {
        for (const char* file : kPreloadOrder) {
            engine->preloadEffect(file);
        }
    }
    return true;
}

void SoundManager::playClickEffect() {
    playEffect(kClickEffect);
}

void SoundManager::playWinEffect() {
    playEffect(kWinEffect);
}

void SoundManager::playHintEffect() {
    playEffect(kHintEffect);
}

void SoundManager::playStartGameEffect() {
    playEffect(kStartEffect);
}

void SoundManager::PlayBackEffect() {
    playEffect(kBackEffect);
}

void SoundManager::PlayLaunchEffect() {
    playEffect(kLaunchEffect);
}

void SoundManager::playWrongEffect() {
    playEffect(kWrongEffect);
}

bool SoundManager::isEnabled() const {
    return _enabled;
}

void SoundManager::playEffect(const std::string& file) {
    _enabled = readSoundSwitch();
    if (!_enabled) {
        return;
    }
    if (engine::AudioEngine* engine = Stage::audio()) {
        engine->playEffect(file, false, 1.0f, 0.0f, 1.0f);
    }
}
