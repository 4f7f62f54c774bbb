#include "GameSetup.hpp"

#include "AdManager.hpp"
#include "AnimationHandler.hpp"
#include "AppDelegate.hpp"
#include "CalendarDate.hpp"
#include "DailyCalendarScreen.hpp"
#include "DailyPuzzle.hpp"
#include "DailyResultScreen.hpp"
#include "DeviceRandomSource.hpp"
#include "GameSceneNew.hpp"
#include "GameServices.hpp"
#include "Glossary.hpp"
#include "HomeSceneNew.hpp"
#include "LevelSelector.hpp"
#include "ProductManager.hpp"
#include "ResultScreen.hpp"
#include "SeededRandomSource.hpp"
#include "ServiceInstance.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "Stage.hpp"
#include "StatsScreen.hpp"
#include "Today.hpp"
#include "Wallet.hpp"
#include "engine/platform/SettingsStore.hpp"
#include "plugins/AdStandIn.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

namespace app {

namespace {

// Allocates without throwing, as the game's services always were: no memory ends the process.
template <typename T, typename... Args>
std::unique_ptr<T> allocate(const char* logTag, Args&&... args) {
    std::unique_ptr<T> made(new (std::nothrow) T(std::forward<Args>(args)...));
    if (!made) {
        service_instance::failOutOfMemory(logTag);
    }
    return made;
}

std::unique_ptr<RandomSource> randomSource(std::optional<std::uint32_t> seed) {
    if (seed) {
        return allocate<SeededRandomSource>("RANDOM", *seed);
    }
    return allocate<DeviceRandomSource>("RANDOM");
}

std::string runVideo(plugins::RewardedVideoStandIn* video, script::VideoAction action) {
    if (video == nullptr) {
        return "no video service is set up";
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
}

// Today's puzzle of the day; the calendar, which says when the first comes, before it.
std::unique_ptr<engine::Scene> startDaily() {
    const CalendarDate today = Today::getInstance()->date();
    engine::SettingsStore* store = Stage::settings();
    if (store == nullptr || !DailyPuzzle::isPlayable(today, today)) {
        return DailyCalendarScreen::createScene();
    }
    store->setStringForKey(std::string(SettingsKeys::kDailyDate), today.text());
    return GameSceneNew::createDailyScene();
}

} // namespace

GameStandIns installGameServices(std::optional<std::uint32_t> seed) {
    GameStandIns standIns;
    auto ads = allocate<plugins::AdStandIn>("ADS");
    standIns.ads = ads.get();
    auto video = allocate<plugins::RewardedVideoStandIn>("SHOP");
    standIns.video = video.get();

    GameServices::Registration services;
    services.sound = allocate<SoundManager>("SOUND");
    services.ads = allocate<AdManager>("ADS", std::move(ads));
    services.products = allocate<ProductManager>("SHOP", std::move(video));
    services.animations = allocate<AnimationHandler>("ANIMATION");
    services.wallet = allocate<Wallet>("COINS");
    services.today = allocate<Today>("TODAY");
    services.random = randomSource(seed);
    GameServices::install(std::move(services));
    return standIns;
}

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
    // The `ads` and `video` commands drive the stand-ins the services were built over.
    auto standIns = std::make_shared<GameStandIns>();
    setup.installServices = [standIns](std::optional<std::uint32_t> seed) { *standIns = installGameServices(seed); };
    setup.services.setVideoHandler(
        [standIns](script::VideoAction action) -> std::string { return runVideo(standIns->video, action); });
    setup.services.setAdHandler([standIns](const std::string& placement, script::AdFill fill) -> std::string {
        if (standIns->ads == nullptr) {
            return "no ad service is set up";
        }
        standIns->ads->setFill(placement, fill == script::AdFill::Ready ? plugins::AdStandIn::Fill::Ready
                                                                        : plugins::AdStandIn::Fill::Never);
        return "";
    });
    return setup;
}

} // namespace app
