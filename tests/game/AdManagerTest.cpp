#include "AdManager.hpp"

#include "GameServices.hpp"
#include "GameSetup.hpp"
#include "ProductManager.hpp"
#include "engine/core/Log.hpp"
#include "plugins/AdPlugin.hpp"
#include "plugins/AdStandIn.hpp"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An ad service that records the calls it gets; placements are available when a test says so.
class RecordingAdPlugin final : public plugins::AdPlugin {
public:
    explicit RecordingAdPlugin(std::vector<std::string>& calls) : m_calls(calls) {}

    void start() override { m_calls.push_back("start"); }
    void setListener(plugins::AdListener* listener) override {
        m_calls.push_back(listener != nullptr ? "listener" : "no listener");
    }
    void cache(const std::string& name) override { m_calls.push_back("cache " + name); }
    [[nodiscard]] bool isAvailable(const std::string& name) const override {
        const auto found = available.find(name);
        return found != available.end() && found->second;
    }
    void show(const std::string& name) override { m_calls.push_back("show " + name); }

    std::map<std::string, bool> available;

private:
    std::vector<std::string>& m_calls;
};

class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        auto recording = std::make_unique<RecordingAdPlugin>(calls);
        plugin = recording.get();
        manager = std::make_unique<AdManager>(std::move(recording));
        manager->init();
        calls.clear();
    }

    std::vector<std::string> calls;
    RecordingAdPlugin* plugin = nullptr;
    std::unique_ptr<AdManager> manager;
};

TEST(AdManager, SetUpStartsListensAndCachesLaunchThenBanner) {
    std::vector<std::string> calls;
    AdManager manager(std::make_unique<RecordingAdPlugin>(calls));
    EXPECT_TRUE(manager.init());
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "listener", "cache launch", "cache banner"}));
    EXPECT_EQ(manager.getInGameAdCountdown(), 1);
    EXPECT_FALSE(manager.isBannerShown());
    EXPECT_FALSE(manager.isLaunchAdShown());
}

TEST_F(AdManagerTest, LaunchAdShowsOnlyOnceItHasLoadedAndThenNeverAgain) {
    manager->showAdOnLaunch();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(manager->isLaunchAdShown());

    plugin->available["launch"] = true;
    manager->showAdOnLaunch();
    manager->showAdOnLaunch();
    EXPECT_EQ(calls, (std::vector<std::string>{"show launch"}));
    EXPECT_TRUE(manager->isLaunchAdShown());
}

TEST_F(AdManagerTest, TheFirstBannerReceivedIsShownOnce) {
    manager->adViewDidReceiveAd("launch");
    EXPECT_TRUE(calls.empty());
    manager->adViewDidReceiveAd("banner");
    manager->adViewDidReceiveAd("banner");
    EXPECT_EQ(calls, (std::vector<std::string>{"show banner"}));
    EXPECT_TRUE(manager->isBannerShown());
}

TEST_F(AdManagerTest, EveryInGameRequestShowsItWhateverForceSays) {
    for (bool force : {false, true, false, false}) {
        manager->showInGameAd(force);
        EXPECT_EQ(manager->getInGameAdCountdown(), 1);
    }
    EXPECT_EQ(calls, (std::vector<std::string>(4, "show ingame")));
}

TEST_F(AdManagerTest, OtherReportsChangeNothing) {
    manager->adViewDidFailToReceiveAdWithError("banner", "no fill");
    manager->adViewWillPresentScreen("launch");
    manager->adViewWillDismissScreen("launch");
    manager->adViewDidDismissScreen("launch");
    manager->adViewWillLeaveApplication("banner");
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(manager->isBannerShown());
}

TEST(AdManager, TheGameInstanceIsTheSetUpsSetUpOnceOverItsStartedStandIn) {
    const app::GameStandIns standIns = app::installGameServices(std::nullopt);
    AdManager* manager = AdManager::getInstance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->getPlugin(), standIns.ads);
    EXPECT_TRUE(standIns.ads->isStarted());
    EXPECT_EQ(standIns.ads->getListener(), manager);

    // A later call neither makes another manager nor sets one up again: starting the service
    // again would log, and a new manager would take over as the listener.
    std::vector<std::string> logged;
    {
        const engine::Log::ScopedCapture capture([&logged](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + ": " + std::string(message));
        });
        EXPECT_EQ(AdManager::getInstance(), manager);
    }
    EXPECT_TRUE(logged.empty()) << logged.front();
    EXPECT_EQ(standIns.ads->getListener(), manager);
    GameServices::reset();
}

TEST(AdManagerDeathTest, ReachingTheServiceBeforeTheSetUpRegisteredOneEndsTheProcess) {
    GameServices::reset();
    EXPECT_DEATH(static_cast<void>(AdManager::getInstance()), "ADS: FATAL: not registered by the application's set-up");
    EXPECT_DEATH(static_cast<void>(ProductManager::getInstance()),
                 "SHOP: FATAL: not registered by the application's set-up");
}

} // namespace
