#include "AdManager.hpp"
#include "AppDelegate.hpp"
#include "AppHost.hpp"
#include "CommandLine.hpp"
#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "ProductManager.hpp"
#include "ResultScreen.hpp"
#include "plugins/AdPlugin.hpp"
#include "plugins/AdStandIn.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    app::AppSetup setup;
    setup.title = "Veka Tolmik";
    setup.systemFont = "fonts/sans-regular.ttf";
    setup.makeApplication = [] { return std::make_unique<AppDelegate>(); };
    // The one table of screens a run may begin on; the title is the application's own first scene.
    setup.startScreens = {
        {"title", {}},
        {"category", &HomeSceneNew::createScene},
        {"level", &LevelSelector::createScene},
        {"game", &GameSceneNew::createScene},
        {"result", &ResultScreen::createScene},
    };
    // The `video` command drives the rewarded-video stand-in behind the coin seller.
    setup.services.setVideoHandler([](app::script::VideoAction action) -> std::string {
        auto* video = dynamic_cast<plugins::RewardedVideoStandIn*>(&ProductManager::getInstance()->getRewardedVideo());
        if (video == nullptr) {
            return "the video service is not the stand-in";
        }
        switch (action) {
        case app::script::VideoAction::Available:
            video->setAvailable(true);
            return "";
        case app::script::VideoAction::Unavailable:
            video->setAvailable(false);
            return "";
        case app::script::VideoAction::Complete:
            return video->completeVideo() ? "" : "no video is showing";
        case app::script::VideoAction::Skip:
            return video->skipVideo() ? "" : "no video is showing";
        }
        return "unknown video action";
    });
    // The `ads` command makes a placement of the ad stand-in load at once or never.
    setup.services.setAdHandler([](const std::string& placement, app::script::AdFill fill) -> std::string {
        auto* ads = dynamic_cast<plugins::AdStandIn*>(&AdManager::getInstance()->getPlugin());
        if (ads == nullptr) {
            return "the ad service is not the stand-in";
        }
        ads->setFill(placement, fill == app::script::AdFill::Ready ? plugins::AdStandIn::Fill::Ready
                                                                   : plugins::AdStandIn::Fill::Never);
        return "";
    });

    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::CommandLine::Result parsed = app::CommandLine::parse(arguments);
    if (!parsed.error.empty()) {
        std::cerr << "veka-tolmik: " << parsed.error << "\n" << app::CommandLine::usage(app::startScreenNames(setup));
        return 2;
    }
    return app::runApp(parsed.options, setup);
}
