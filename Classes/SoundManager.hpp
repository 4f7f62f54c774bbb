#pragma once

#include <string>

/// The one player of the game's short sound effects. The seven effects are preloaded when the
/// service is first used; before every effect the "sounds-enabled" switch is read again, so
/// turning sound off in the settings popup silences the very next effect on every screen.
/// Audio goes through the live director's audio engine; without one nothing plays.
class SoundManager {
public:
    /// The service the application's set-up registered (GameServices), or one made on first
    /// use; set up at the first call and kept until the process ends. An allocation failure
    /// ends the process with "FATAL: Not enough memory".
    [[nodiscard]] static SoundManager* getInstance();

    SoundManager();
    virtual ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    /// Reads the switch and preloads "launch.mp3", "click.mp3", "back.wav", "wrong.wav",
    /// "start.ogg", "hint.wav" and "win.ogg", in that order (even with sound off). Returns true.
    virtual bool init();

    /// "click.mp3": a word found, or a menu item tapped.
    void playClickEffect();
    /// "win.ogg": the result screen opens.
    void playWinEffect();
    /// "hint.wav": the hint or restart button touched.
    void playHintEffect();
    /// "start.ogg": the game screen opens.
    void playStartGameEffect();
    /// "back.wav": the back key released.
    void PlayBackEffect();
    /// "launch.mp3": the title screen opens.
    void PlayLaunchEffect();
    /// "wrong.wav": a drag that spells no hidden word.
    void playWrongEffect();

    /// The switch as read by the last effect request (or the set-up).
    [[nodiscard]] bool isEnabled() const;

private:
    /// Re-reads the switch, then plays `file` once (no loop, pitch 1, centre, full gain) when on.
    void playEffect(const std::string& file);

    bool _enabled = true;
};
