#include "AppHost.hpp"
#include "CommandLine.hpp"
#include "GameSetup.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    app::AppSetup setup = app::makeGameSetup();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLine::Result parsed = app::CommandLine::parse(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "veka-tolmik: " << parsed.error << "\n" << app::CommandLine::usage(app::startScreenNames(setup));
        return 2;
    }
    return app::runApp(parsed.options, setup);
}
