#include "GameSetup.hpp"

#include "AdManager.hpp"
#include "AppDelegate.hpp"
#include "CalendarDate.hpp"
#include "DailyCalendarScreen.hpp"
#include "DailyGame.hpp"
#include "DailyPuzzle.hpp"
#include "DailyResultScreen.hpp"
#include "GameSceneNew.hpp"
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "ProductManager.hpp"
#include "ResultScreen.hpp"
#include "SettingsKeys.hpp"
#include "StatsScreen.hpp"
#include "Today.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "plugins/AdPlugin.hpp"
#include "plugins/AdStandIn.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <memory>
#include <optional>
#include <string>

namespace app {

namespace {

// Today's puzzle of the day; the calendar, which says when the first comes, before it.
std::unique_ptr<engine::Scene> startDaily() {
    const CalendarDate today = Today::getInstance()->date();
    engine::SettingsStore* store = engine::Director::getInstance()->getSettings();
    if (store == nullptr || !DailyPuzzle::isPlayable(today, today)) {
        return DailyCalendarScreen::createScene();
    }
    store->setStringForKey(std::string(SettingsKeys::kDailyDate), today.text());
    return DailyGame::createScene();
}

} // namespace

AppSetup makeGameSetup() {
    AppSetup setup;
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
        {"daily", &startDaily},
        {"calendar", &DailyCalendarScreen::createScene},
        {"daily-result", [] { return DailyResultScreen::createScene(); }},
        {"stats", &StatsScreen::createScene},
    };
    setup.setToday = [](const std::string& date) -> std::string {
        const std::optional<CalendarDate> parsed = CalendarDate::parse(date);
        if (!parsed) {
            return "wants a date YYYY-MM-DD from 0001-01-01 to 9999-12-31, not '" + date + "'";
        }
        Today::getInstance()->fix(*parsed);
        return "";
    };
    // The `video` command drives the rewarded-video stand-in behind the coin seller.
    setup.services.setVideoHandler([](script::VideoAction action) -> std::string {
        auto* video = dynamic_cast<plugins::RewardedVideoStandIn*>(&ProductManager::getInstance()->getRewardedVideo());
        if (video == nullptr) {
            return "the video service is not the stand-in";
        }
        switch (action) {
        case script::VideoAction::Available:
            video->setAvailable(true);
            return "";
        case script::VideoAction::Unavailable:
            video->setAvailable(false);
            return "";
        case script::VideoAction::Complete:
            return video->completeVideo() ? "" : "no video is showing";
        case script::VideoAction::Skip:
            return video->skipVideo() ? "" : "no video is showing";
        }
        return "unknown video action";
    });
    // The `ads` command makes a placement of the ad stand-in load at once or never.
    setup.services.setAdHandler([](const std::string& placement, script::AdFill fill) -> std::string {
        auto* ads = dynamic_cast<plugins::AdStandIn*>(&AdManager::getInstance()->getPlugin());
        if (ads == nullptr) {
            return "the ad service is not the stand-in";
        }
        ads->setFill(placement,
                     fill == script::AdFill::Ready ? plugins::AdStandIn::Fill::Ready : plugins::AdStandIn::Fill::Never);
        return "";
    });
    return setup;
}

} // namespace app
