#pragma once

#include "CommandLine.hpp"
#include "ScriptTarget.hpp"
#include "ServiceCommands.hpp"
#include "engine/platform/Application.hpp"
#include "engine/scene/Scene.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the entry point hands the host: the game's name and font, how to make its application
/// object and its services, and the screens a run may start on.
struct AppSetup {
    using MakeApplication = std::function<std::unique_ptr<engine::Application>()>;
    using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

    /// A screen a run may begin on.
    struct StartScreen {
        /// What `--start` takes.
        std::string name;
        /// Empty for the application's own first scene: every start builds it anyway.
        SceneFactory make;
    };

    /// The window's title.
    std::string title;
    /// The font of text that names none, under the asset root; a folder holding it is an asset root.
    std::string systemFont;
    /// Makes the game's application object; required.
    MakeApplication makeApplication;
    /// Builds and registers the game's services, once, before the application is made; `seed`
    /// is the `--seed` flag, for reproducible randomness. Empty when there are none to build.
    std::function<void(std::optional<std::uint32_t> seed)> installServices;
    /// Fixes the date the game goes by (`--today YYYY-MM-DD`), before it launches; returns why it
    /// cannot, "" when it did.
    std::function<std::string(const std::string& date)> setToday;
    /// Every screen `--start` takes, in the order the usage lists them.
    std::vector<StartScreen> startScreens;
    /// The handlers of the `ads` and `video` script commands.
    ServiceCommands services;
    /// Called once the game has launched, just before its frame loop starts (not for a script),
    /// with the running game as a script target: the browser's test bridge drives it.
    std::function<void(ScriptTarget&)> onFrameLoop;
};

/// The names of setup's start screens, in order.
[[nodiscard]] std::vector<std::string> startScreenNames(const AppSetup& setup);

/// Runs the executable: window (or headless frame), drawing backend, audio, platform services,
/// settings store, asset files and director; then the application and the frame loop, or the
/// script. Returns the process's exit status: 0 at the end, 2 for a bad command line, start
/// screen or script line, 1 when the platform cannot be set up, 3 when another run holds the
/// settings store (said on standard error, and in a message box when there is a window).
[[nodiscard]] int runApp(const Options& options, AppSetup& setup);

} // namespace app
