#pragma once

#include "CommandLine.hpp"
#include "ServiceCommands.hpp"
#include "engine/Application.hpp"
#include "engine/Scene.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace app {

/// What the entry point hands the host: how to make the game's application object and the
/// screens a run may start on.
struct AppSetup {
    using MakeApplication = std::function<std::unique_ptr<engine::Application>()>;
    using SceneFactory = std::function<std::unique_ptr<engine::Scene>()>;

    /// Empty while the game has no application object.
    MakeApplication makeApplication;
    /// By the names `--start` takes; "title" is the application's own first scene.
    std::map<std::string, SceneFactory> startScreens;
    /// The handlers of the `ads` and `video` script commands.
    ServiceCommands services;
};

/// Runs the executable: window (or headless frame), drawing backend, audio, platform services,
/// settings store, asset files and director; then the application and the frame loop, or the
/// script. Returns the process's exit status: 0 at the end, 2 for a bad command line, start
/// screen or script line, 1 when the platform cannot be set up.
[[nodiscard]] int runApp(const Options& options, AppSetup& setup);

} // namespace app
