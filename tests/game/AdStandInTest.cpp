#include "plugins/AdStandIn.hpp"

#include "EngineTestFixture.hpp"
#include "KeyCounter.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Layer.hpp"
#include "plugins/AdBanner.hpp"
#include "plugins/AdHouseCard.hpp"
#include "plugins/AdListener.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

class RecordingListener final : public plugins::AdListener {
public:
    void adViewDidReceiveAd(const std::string& name) override { reports.push_back("received " + name); }
    void adViewDidFailToReceiveAdWithError(const std::string& name, const std::string& /*message*/) override {
        reports.push_back("failed " + name);
    }
    void adViewWillPresentScreen(const std::string& name) override { reports.push_back("present " + name); }
    void adViewDidDismissScreen(const std::string& name) override { reports.push_back("dismissed " + name); }
    void adViewWillDismissScreen(const std::string& name) override { reports.push_back("dismissing " + name); }
    void adViewWillLeaveApplication(const std::string& name) override { reports.push_back("leave " + name); }

    std::vector<std::string> reports;
};

// A full-window layer beneath the ads that counts the touches it hears.
class TouchCounter : public engine::Layer {
public:
    bool onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class AdStandInTest : public EngineTestFixture {
protected:
    AdStandInTest() : EngineTestFixture(VT_RESOURCES_DIR) {
        setFrameSize({540.0f, 960.0f});
        engine::Scene* scene = runEmptyScene();
        auto counter = std::make_unique<TouchCounter>();
        counter->init();
        counter->setTouchEnabled(true);
        beneath = scene->addChild(std::move(counter));
        ads.setListener(&listener);
        ads.start();
    }

    RecordingListener listener;
    plugins::AdStandIn ads;
    TouchCounter* beneath = nullptr;
};

TEST_F(AdStandInTest, CachedPlacementLoadsAfterTheLoadTime) {
    ads.cache("launch");
    ads.cache("launch");
    runSeconds(1.4f);
    EXPECT_FALSE(ads.isAvailable("launch"));
    EXPECT_TRUE(listener.reports.empty());
    runSeconds(0.2f);
    EXPECT_TRUE(ads.isAvailable("launch"));
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"received launch"}));
}

TEST_F(AdStandInTest, FillDecidesWhenAndWhetherAPlacementLoads) {
    ads.setFill("launch", plugins::AdStandIn::Fill::Ready);
    EXPECT_TRUE(ads.isAvailable("launch"));
    ads.setFill("ingame", plugins::AdStandIn::Fill::Never);
    ads.cache("ingame");
    runSeconds(2.0f);
    EXPECT_FALSE(ads.isAvailable("ingame"));
    EXPECT_EQ(listener.reports, (std::vector<std::string>{"received launch", "failed ingame"}));

    // A placement already loading when it is made ready is loaded at once, not twice.
    ads.cache("banner");
    ads.setFill("banner", plugins::AdStandIn::Fill::Ready);
    runSeconds(2.0f);
    EXPECT_EQ(listener.reports.back(), "received banner");
    EXPECT_EQ(std::count(listener.reports.begin(), listener.reports.end(), "received banner"), 1);
}

TEST_F(AdStandInTest, NothingLoadsOrShowsBeforeStart) {
    plugins::AdStandIn idle;
    idle.cache("launch");
    runSeconds(2.0f);
    EXPECT_FALSE(idle.isAvailable("launch"));
    idle.show("launch");
    EXPECT_TRUE(idle.getShownPlacements().empty());
    EXPECT_EQ(idle.getCard(), nullptr);
}

TEST_F(AdStandInTest, InterstitialCoversTheGameSwallowsTouchesAndClosesWithItsControl) {
    ads.show("ingame");
    EXPECT_EQ(ads.getCard(), nullptr);

    ads.setFill("ingame", plugins::AdStandIn::Fill::Ready);
    ads.show("ingame");
    plugins::AdHouseCard* card = ads.getCard();
    ASSERT_NE(card, nullptr);
    runFrames(1);
    tap({240.0f, 160.0f});
    EXPECT_EQ(beneath->touches, 0);

    const engine::Rect close = card->getCloseButton()->getWorldBoundingBox();
    tap({close.getMidX(), close.getMidY()});
    EXPECT_EQ(ads.getCard(), nullptr);
    EXPECT_EQ(listener.reports,
              (std::vector<std::string>{"received ingame", "present ingame", "dismissing ingame", "dismissed ingame"}));
    tap({240.0f, 160.0f});
    EXPECT_EQ(beneath->touches, 1);
    EXPECT_EQ(ads.getShownPlacements(), (std::vector<std::string>{"ingame"}));
}

TEST_F(AdStandInTest, TheBackKeyClosesTheInterstitialAndNoKeyReachesTheScreenBeneath) {
    const KeyCounter* keys = KeyCounter::addTo(*director().getRunningScene());
    ads.setFill("ingame", plugins::AdStandIn::Fill::Ready);
    ads.show("ingame");
    runFrames(1);
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Other, true);
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Other, false);
    EXPECT_NE(ads.getCard(), nullptr);
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Back, true);
    EXPECT_NE(ads.getCard(), nullptr);
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Back, false);
    EXPECT_EQ(ads.getCard(), nullptr);
    EXPECT_EQ(listener.reports,
              (std::vector<std::string>{"received ingame", "present ingame", "dismissing ingame", "dismissed ingame"}));
    EXPECT_EQ(keys->getKeys(), 0);
    runFrames(1);
    pressBack();
    EXPECT_EQ(keys->getKeys(), 2);
}

TEST_F(AdStandInTest, ShowingWhatIsNotLoadedLogsOnlyForAPlacementThatWasCached) {
    std::vector<std::string> logged;
    const engine::Log::ScopedCapture capture([&logged](std::string_view tag, std::string_view message) {
        logged.push_back(std::string(tag) + ": " + std::string(message));
    });
    // Never asked to load, as the game treats the in-game placement: nothing to say.
    ads.show("ingame");
    ads.setFill("ingame", plugins::AdStandIn::Fill::Never);
    ads.show("ingame");
    EXPECT_TRUE(logged.empty());
    // Asked to load and not there yet, or used up: one line each time.
    ads.cache("launch");
    ads.show("launch");
    ASSERT_EQ(logged, (std::vector<std::string>{"ADS: launch is not loaded; nothing shown"}));
    runSeconds(1.6f);
    ads.show("launch");
    ads.closeCard();
    ads.show("launch");
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_EQ(ads.getShownPlacements(), (std::vector<std::string>{"launch"}));
}

TEST_F(AdStandInTest, ShownInterstitialIsUsedUpUnlessItRefillsAtOnce) {
    ads.cache("launch");
    runSeconds(1.6f);
    ads.show("launch");
    EXPECT_FALSE(ads.isAvailable("launch"));
    ASSERT_TRUE(ads.closeCard());
    ads.show("launch");
    EXPECT_EQ(ads.getCard(), nullptr);

    ads.setFill("ingame", plugins::AdStandIn::Fill::Ready);
    ads.show("ingame");
    ads.closeCard();
    EXPECT_TRUE(ads.isAvailable("ingame"));
    EXPECT_EQ(ads.getShownPlacements(), (std::vector<std::string>{"launch", "ingame"}));
}

TEST_F(AdStandInTest, BannerIsAStripAlongTheBottomOfTheVisibleArea) {
    ads.cache("banner");
    runSeconds(1.6f);
    ads.show("banner");
    ads.show("banner");
    plugins::AdBanner* banner = ads.getBanner();
    ASSERT_NE(banner, nullptr);
    const engine::Rect strip = banner->getWorldBoundingBox();
    const engine::Vec2 origin = director().getVisibleOrigin();
    EXPECT_FLOAT_EQ(strip.origin.x, origin.x);
    EXPECT_FLOAT_EQ(strip.origin.y, origin.y);
    EXPECT_FLOAT_EQ(strip.size.width, director().getVisibleSize().width);
    EXPECT_LE(strip.size.height, 28.0f);
    EXPECT_EQ(ads.getShownPlacements(), (std::vector<std::string>{"banner"}));

    tap({origin.x + 90.0f, origin.y + 10.0f});
    EXPECT_EQ(beneath->touches, 0);
    tap({origin.x + 90.0f, origin.y + 40.0f});
    EXPECT_EQ(beneath->touches, 1);
}

TEST_F(AdStandInTest, GoingAwayTakesWhatItDrewOffTheOverlay) {
    {
        plugins::AdStandIn shortLived;
        shortLived.start();
        shortLived.setFill("launch", plugins::AdStandIn::Fill::Ready);
        shortLived.show("launch");
        shortLived.cache("banner");
        ASSERT_NE(shortLived.getCard(), nullptr);
    }
    runSeconds(2.0f);
    EXPECT_EQ(director().getOverlayRoot()->getChildByName(plugins::AdStandIn::kCardName), nullptr);
    EXPECT_EQ(director().getOverlayRoot()->getChildByName(plugins::AdStandIn::kLoaderName), nullptr);
}

} // namespace
