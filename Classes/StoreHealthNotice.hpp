#pragma once

namespace engine {
class SettingsStore;
}

/// Tells the player, once at launch, what they must know about the settings store: that some
/// saved progress could not be read (a damaged store, set aside) and that progress will not be
/// saved (a store that cannot be written, or none). A red alert band above every screen, for a
/// few seconds; nothing at all when the store is sound.
class StoreHealthNotice {
public:
    static constexpr const char* kLostText = "Some saved progress could not be read";
    static constexpr const char* kNotSavedText = "Progress will not be saved: the saved game cannot be written";
    /// How long the band stays, in seconds.
    static constexpr float kDuration = 4.0f;

    /// Shows the band for `store`'s health; returns whether there was anything to say.
    static bool showFor(const engine::SettingsStore& store);
};
