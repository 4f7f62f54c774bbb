#pragma once

#include "ScriptCommand.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/input/KeyCode.hpp"

#include <optional>
#include <string>

namespace app {

/// What a driver script acts on: the running game, or a fake in tests. Methods that can fail
/// return why, or "" when done.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;

    /// Runs `count` frames of 1/60 s each (fewer when the game ends on the way).
    virtual void advanceFrames(long count) = 0;
    /// One touch phase at a point of the running scene.
    virtual void touch(script::TouchPhase phase, engine::Vec2 point) = 0;
    /// A key pressed and released.
    virtual void pressKey(engine::KeyCode key) = 0;
    /// Asks for a frame of `width` x `height` pixels, as a turn of the phone or a resized window
    /// gives; the game sees it (and lays its screens out again) before the next frame.
    [[nodiscard]] virtual std::string resize(int width, int height) = 0;
    /// The application's background or foreground callback.
    virtual void lifecycle(bool toBackground) = 0;
    /// Saves the current frame as a PNG.
    [[nodiscard]] virtual std::string saveShot(const std::string& path) = 0;
    [[nodiscard]] virtual std::string dumpJson() = 0;
    /// Every key of the settings store as one JSON object.
    [[nodiscard]] virtual std::string settingsJson() = 0;
    /// The accessibility tree with what was said since the last call (AccessTree's JSON).
    [[nodiscard]] virtual std::string accessJson() = 0;
    /// Presses the entry of the accessibility tree called `name`.
    [[nodiscard]] virtual std::string press(const std::string& name) = 0;
    [[nodiscard]] virtual std::string setSetting(const script::SetSetting& command) = 0;
    [[nodiscard]] virtual std::string runAds(const script::Ads& command) = 0;
    [[nodiscard]] virtual std::string runVideo(const script::Video& command) = 0;
    /// What the platform's clipboard holds (the last text the game copied where it has none).
    [[nodiscard]] virtual std::string clipboardText() = 0;
    /// The exit status once the game has ended (or the window was closed), else nullopt.
    [[nodiscard]] virtual std::optional<int> endedWithStatus() const = 0;
    /// Writes the output of `dump PATH` or `settings PATH`: the text and a line break, replacing
    /// the file. Fakes that must not touch the disk (the fuzzer's) override it.
    [[nodiscard]] virtual std::string writeTextFile(const std::string& path, const std::string& text);
};

} // namespace app
