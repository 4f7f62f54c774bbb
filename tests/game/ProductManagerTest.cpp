#include "ProductManager.hpp"

#include "GameAlert.hpp"
#include "GameTestFixture.hpp"
#include "SettingsKeys.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

const std::string kCoins(SettingsKeys::kTotalCoins);

class ProductManagerTest : public GameTestFixture {
protected:
    ProductManagerTest() : GameTestFixture(VT_RESOURCES_DIR) { scene = runEmptyScene(); }

    ProductManager& shop() { return *ProductManager::getInstance(); }

    // The text of the alert shown in the running scene, if any.
    std::optional<std::string> alertText() {
        const GameAlert* alert = findChild<GameAlert>(scene);
        if (alert == nullptr) {
            return std::nullopt;
        }
        const engine::Label* label = findChild<engine::Label>(alert);
        return label != nullptr ? std::optional<std::string>(label->getString()) : std::nullopt;
    }

    engine::Scene* scene = nullptr;
};

} // namespace

TEST_F(ProductManagerTest, ACompletedVideoAddsExactlyTenCoinsAndSaysSo) {
    struct Case {
        std::optional<int> stored;
        int expected;
    };
    for (const Case& c : {Case{37, 47}, Case{std::nullopt, 10}, Case{0, 10}}) {
        SCOPED_TRACE(c.expected);
        settings().clear();
        if (c.stored) {
            settings().setIntegerForKey(kCoins, *c.stored);
        }
        ASSERT_TRUE(shop().requestPurchase(ProductManager::ProductType::WATCH_VIDEO));
        ASSERT_TRUE(videoStandIn().completeVideo());
        EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), c.expected);
        EXPECT_EQ(alertText(), std::optional<std::string>("Congrats!!! You Got 10 Coins..."));
        // The zone is reported ready again, so the next request goes through.
        EXPECT_FALSE(shop().isVideoRequested());
        runSeconds(2.1f);
        EXPECT_EQ(alertText(), std::nullopt);
    }
}

TEST_F(ProductManagerTest, TheRewardIgnoresTheAmountTheServiceReports) {
    settings().setIntegerForKey(kCoins, 5);
    shop().onAdColonyReward({"v4vc", "gems", 500}, "gems", 500, true);
    EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), 15);
}

TEST_F(ProductManagerTest, ASkippedVideoAddsNothingAndShowsNothing) {
    settings().setIntegerForKey(kCoins, 37);
    shop().requestPurchase(ProductManager::ProductType::WATCH_VIDEO);
    ASSERT_TRUE(videoStandIn().skipVideo());
    EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), 37);
    EXPECT_EQ(alertText(), std::nullopt);
}

TEST_F(ProductManagerTest, TwoRequestsBeforeAnyReportAskForOneVideo) {
    const int before = videoStandIn().getShowRequestCount();
    EXPECT_TRUE(shop().requestPurchase(ProductManager::ProductType::WATCH_VIDEO));
    EXPECT_TRUE(shop().requestPurchase(ProductManager::ProductType::WATCH_VIDEO));
    EXPECT_EQ(videoStandIn().getShowRequestCount(), before + 1);
    EXPECT_TRUE(shop().isVideoRequested());
}

TEST_F(ProductManagerTest, AnUnavailableZoneShowsTheNotAvailableAlertAndClearsTheRequest) {
    settings().setIntegerForKey(kCoins, 37);
    videoStandIn().setAvailable(false);
    shop().requestPurchase(ProductManager::ProductType::WATCH_VIDEO);
    EXPECT_FALSE(videoStandIn().isShowing());
    EXPECT_EQ(alertText(), std::optional<std::string>("Video Ads Not Available Right now!!!\n Please try again later"));
    EXPECT_FALSE(shop().isVideoRequested());
    EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), 37);
}

TEST_F(ProductManagerTest, AvailabilityReportsMatterOnlyWhileARequestIsPending) {
    // No request: a report of "unavailable" shows nothing.
    shop().onAdColonyChange({}, false);
    EXPECT_EQ(alertText(), std::nullopt);

    // Pending, then reported available: cleared without a message.
    videoStandIn().setAvailable(false);
    videoStandIn().setAvailable(true);
    shop().requestPurchase(ProductManager::ProductType::WATCH_VIDEO);
    ASSERT_TRUE(shop().isVideoRequested());
    shop().onAdColonyChange({}, true);
    EXPECT_FALSE(shop().isVideoRequested());
    EXPECT_EQ(alertText(), std::nullopt);
}

TEST_F(ProductManagerTest, UnknownProductsAreRefused) {
    const auto unknown = static_cast<ProductManager::ProductType>(7);
    EXPECT_EQ(ProductManager::getProductName(ProductManager::ProductType::WATCH_VIDEO), "watch_video");
    EXPECT_EQ(ProductManager::getProductName(unknown), "");
    const int before = videoStandIn().getShowRequestCount();
    EXPECT_FALSE(shop().requestPurchase(unknown));
    EXPECT_EQ(videoStandIn().getShowRequestCount(), before);
}

TEST_F(ProductManagerTest, UpdateCoinsAddsToTheStoredBalanceWithoutOverflowing) {
    settings().setIntegerForKey(kCoins, 40);
    shop().updateCoins(-15);
    EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), 25);
    settings().setIntegerForKey(kCoins, 2147483640);
    shop().updateCoins(10);
    EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), 2147483647);
}
