#include "AppHost.hpp"
#include "CommandLine.hpp"
#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "ResultScreen.hpp"
#include "SplashScene.hpp"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLine::Result parsed = app::CommandLine::parse(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "veka-tolmik: " << parsed.error << "\n" << app::CommandLine::usage();
        return 2;
    }

    app::AppSetup setup;
    // The screens a run may begin on; the title is the application's own first scene.
    setup.startScreens = {
        {"title", &SplashScene::createScene},   {"category", &HomeSceneNew::createScene},
        {"level", &LevelSelector::createScene}, {"game", &GameSceneNew::createScene},
        {"result", &ResultScreen::createScene},
    };
    return app::runApp(parsed.options, setup);
}
