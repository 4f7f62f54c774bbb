#include "PlayOptions.hpp"

#include "SettingsKeys.hpp"
#include "Stage.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/SettingsStore.hpp"

#include <string>

namespace {

std::size_t indexOf(PlayOptions::Option option) {
    return static_cast<std::size_t>(option);
}

// What an option is before the player sets it.
bool startingValue(PlayOptions::Option option, const engine::PlatformServices* platform) {
    if (platform == nullptr) {
        return false;
    }
    switch (option) {
    case PlayOptions::Option::ReducedMotion:
        return platform->prefersReducedMotion();
    case PlayOptions::Option::DarkTheme:
        return platform->prefersDarkColours();
    case PlayOptions::Option::Relaxed:
    case PlayOptions::Option::TapSelect:
    case PlayOptions::Option::HighContrast:
    case PlayOptions::Option::LargeText:
        break;
    }
    return false;
}

} // namespace

std::string_view PlayOptions::key(Option option) {
    switch (option) {
    case Option::Relaxed:
        return SettingsKeys::kOptionRelaxed;
    case Option::TapSelect:
        return SettingsKeys::kOptionTapSelect;
    case Option::HighContrast:
        return SettingsKeys::kOptionHighContrast;
    case Option::LargeText:
        return SettingsKeys::kOptionLargeText;
    case Option::ReducedMotion:
        return SettingsKeys::kOptionReducedMotion;
    case Option::DarkTheme:
        break;
    }
    return SettingsKeys::kOptionDarkTheme;
}

std::string_view PlayOptions::label(Option option) {
    switch (option) {
    case Option::Relaxed:
        return "Relaxed play";
    case Option::TapSelect:
        return "Tap to select";
    case Option::HighContrast:
        return "High contrast";
    case Option::LargeText:
        return "Large text";
    case Option::ReducedMotion:
        return "Reduced motion";
    case Option::DarkTheme:
        break;
    }
    return "Dark theme";
}

PlayOptions PlayOptions::read(const engine::SettingsStore* store, const engine::PlatformServices* platform) {
    PlayOptions options;
    for (const Option option : kAll) {
        const bool start = startingValue(option, platform);
        options.set(option, store != nullptr ? store->getBoolForKey(std::string(key(option)), start) : start);
    }
    return options;
}

PlayOptions PlayOptions::current() {
    return read(Stage::settings(), Stage::platform());
}

void PlayOptions::store(engine::SettingsStore& store, Option option, bool on) {
    store.setBoolForKey(std::string(key(option)), on);
}

bool PlayOptions::isOn(Option option) const {
    return m_on[indexOf(option)];
}

void PlayOptions::set(Option option, bool on) {
    m_on[indexOf(option)] = on;
}

bool PlayOptions::relaxed() const {
    return isOn(Option::Relaxed);
}

bool PlayOptions::tapSelect() const {
    return isOn(Option::TapSelect);
}

bool PlayOptions::highContrast() const {
    return isOn(Option::HighContrast);
}

bool PlayOptions::largeText() const {
    return isOn(Option::LargeText);
}

bool PlayOptions::reducedMotion() const {
    return isOn(Option::ReducedMotion);
}

bool PlayOptions::darkTheme() const {
    return isOn(Option::DarkTheme);
}
