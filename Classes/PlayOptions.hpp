#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class PlatformServices;
class SettingsStore;
} // namespace engine

/// The ways a player can choose to play, each a bool in the settings store (SettingsKeys'
/// "option-..." keys). Every option is off until the player turns it on, except reduced motion
/// and the dark theme, which start from what the device says the player prefers (in the browser
/// prefers-reduced-motion and prefers-color-scheme) until the player sets them.
class PlayOptions {
public:
    enum class Option {
        /// No countdown: the clock counts up and nothing is refused for time.
        Relaxed,
        /// A word is chosen by tapping its first and last letters instead of dragging.
        TapSelect,
        /// Marks told apart by outline and colour-blind-safe colours; text at 4.5:1 at least.
        HighContrast,
        /// Texts at 1.3 times their size, or as large as fits.
        LargeText,
        /// No spins, slides or pulses: things are shown where they would have ended.
        ReducedMotion,
        /// Dark backgrounds with light letters.
        DarkTheme,
    };
    static constexpr std::size_t kCount = 6;
    /// Every option, in the order the options page lists them.
    static constexpr std::array<Option, kCount> kAll = {Option::Relaxed,   Option::TapSelect,     Option::HighContrast,
                                                        Option::LargeText, Option::ReducedMotion, Option::DarkTheme};
    /// The custom event the options page sends after it stored a change.
    static constexpr const char* kChangedEvent = "options-changed";

    /// The store key of an option.
    [[nodiscard]] static std::string_view key(Option option);
    /// Its name as the player reads it ("Relaxed play").
    [[nodiscard]] static std::string_view label(Option option);

    /// The options as `store` holds them, the unset ones from `platform`'s preferences; either
    /// may be null (then every unset option is off).
    [[nodiscard]] static PlayOptions read(const engine::SettingsStore* store, const engine::PlatformServices* platform);
    /// The options of the running game (the director's store and platform); all off without one.
    [[nodiscard]] static PlayOptions current();
    /// Stores one option.
    static void store(engine::SettingsStore& store, Option option, bool on);

    [[nodiscard]] bool isOn(Option option) const;
    /// Sets an option in this value only.
    void set(Option option, bool on);

    [[nodiscard]] bool relaxed() const;
    [[nodiscard]] bool tapSelect() const;
    [[nodiscard]] bool highContrast() const;
    [[nodiscard]] bool largeText() const;
    [[nodiscard]] bool reducedMotion() const;
    [[nodiscard]] bool darkTheme() const;

private:
    std::array<bool, kCount> m_on{};
};
