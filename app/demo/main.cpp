// A test-only executable: the driver's host over a screen of engine nodes alone (EngineDemo),
// for the driver's own end-to-end tests and the start-up benchmark. It is not the game and is
// not shipped; it takes the game's command line, and `--start engine-demo` is its one screen.
#include "AppHost.hpp"
#include "CommandLine.hpp"
#include "EngineDemo.hpp"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    app::AppSetup setup;
    setup.title = "Veka Tolmik engine demo";
    setup.systemFont = "fonts/sans-regular.ttf";
    setup.makeApplication = [] { return std::make_unique<app::EngineDemoApplication>(); };
    setup.startScreens = {{"engine-demo", {}}};
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    app::CommandLine::Result parsed = app::CommandLine::parse(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "veka-tolmik-demo: " << parsed.error << "\n"
                  << app::CommandLine::usage(app::startScreenNames(setup));
        return 2;
    }
    return app::runApp(parsed.options, setup);
}
