#include "plugins/RewardedVideoStandIn.hpp"

#include "EngineTestFixture.hpp"
#include "KeyCounter.hpp"
#include "TouchCounter.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/LayerColor.hpp"
#include "plugins/RewardedVideoCard.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Writes every report as one line, in order.
class RecordingListener : public plugins::RewardedVideoListener {
public:
    void onAdColonyChange(const plugins::RewardedVideoInfo& info, bool available) override {
        reports.push_back("change " + info.zoneId + (available ? " available" : " unavailable"));
    }
    void onAdColonyReward(const plugins::RewardedVideoInfo& info, const std::string& /*currencyName*/, int /*amount*/,
                          bool success) override {
        reports.push_back("reward " + info.zoneId + (success ? " success" : " failure"));
    }
    void onAdColonyStarted(const plugins::RewardedVideoInfo& info) override {
        reports.push_back("started " + info.zoneId);
    }
    void onAdColonyFinished(const plugins::RewardedVideoInfo& info) override {
        reports.push_back("finished " + info.zoneId);
    }
    std::vector<std::string> reports;
};

class RewardedVideoStandInTest : public EngineTestFixture {
protected:
    RewardedVideoStandInTest() {
        setFrameSize({540.0f, 960.0f});
        scene = runEmptyScene();
        video.setListener(&listener);
        video.start();
    }

    using Reports = std::vector<std::string>;

    engine::Scene* scene = nullptr;
    RecordingListener listener;
    plugins::RewardedVideoStandIn video;
};

} // namespace

TEST_F(RewardedVideoStandInTest, AVideoWatchedToTheEndRewardsOnce) {
    video.show("v4vc");
    ASSERT_TRUE(video.isShowing());
    EXPECT_EQ(video.getCard()->getParent(), director().getOverlayRoot());
    EXPECT_EQ(listener.reports, (Reports{"started v4vc"}));

    runSeconds(4.9f);
    EXPECT_TRUE(video.isShowing());
    EXPECT_EQ(video.getCard()->getSecondsLeft(), 1);
    runSeconds(0.2f);
    EXPECT_FALSE(video.isShowing());
    EXPECT_EQ(listener.reports,
              (Reports{"started v4vc", "reward v4vc success", "finished v4vc", "change v4vc available"}));
    runSeconds(6.0f);
    EXPECT_EQ(listener.reports.size(), 4u);
}

TEST_F(RewardedVideoStandInTest, EndingTheVideoReportsByHowItEnded) {
    struct Case {
        const char* name;
        bool (plugins::RewardedVideoStandIn::*end)();
        const char* reward;
    };
    const Case cases[] = {
        {"complete", &plugins::RewardedVideoStandIn::completeVideo, "reward v4vc success"},
        {"skip", &plugins::RewardedVideoStandIn::skipVideo, "reward v4vc failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listener.reports.clear();
        EXPECT_FALSE((video.*c.end)());
        video.show("v4vc");
        runSeconds(1.0f);
        EXPECT_TRUE((video.*c.end)());
        EXPECT_FALSE(video.isShowing());
        EXPECT_EQ(listener.reports, (Reports{"started v4vc", c.reward, "finished v4vc", "change v4vc available"}));
        runFrames(1);
    }
}

TEST_F(RewardedVideoStandInTest, TappingSkipSkipsAndOtherTouchesReachNothingBeneath) {
    const TouchCounter* beneath = TouchCounter::addTo(*scene);

    video.show("v4vc");
    tap({240.0f, 160.0f});
    EXPECT_TRUE(video.isShowing());
    EXPECT_EQ(beneath->getTouches(), 0);

    const engine::Rect skip = video.getCard()->getSkipBox()->getWorldBoundingBox();
    EXPECT_GE(skip.getMinX(), 150.0f);
    EXPECT_LE(skip.getMaxX(), 330.0f);
    EXPECT_LE(skip.getMaxY(), 320.0f);
    tap({skip.getMidX(), skip.getMidY()});
    EXPECT_FALSE(video.isShowing());
    EXPECT_EQ(listener.reports[1], "reward v4vc failure");
    EXPECT_EQ(beneath->getTouches(), 0);
}

TEST_F(RewardedVideoStandInTest, TheBackKeyIsIgnoredAndNoKeyReachesTheScreenBeneath) {
    const KeyCounter* keys = KeyCounter::addTo(*scene);
    video.show("v4vc");
    for (int second = 0; second < 4; ++second) {
        pressBack();
        runSeconds(1.0f);
        EXPECT_TRUE(video.isShowing());
    }
    EXPECT_EQ(keys->getKeys(), 0);
    runSeconds(1.1f);
    EXPECT_FALSE(video.isShowing());
    EXPECT_EQ(listener.reports[1], "reward v4vc success");
    pressBack();
    EXPECT_EQ(keys->getKeys(), 2);
}

TEST_F(RewardedVideoStandInTest, WhenNoVideoCanShowTheZoneIsReportedUnavailable) {
    struct Case {
        const char* name;
        bool available;
        const char* zone;
        const char* report;
    };
    const Case cases[] = {
        {"set unavailable", false, "v4vc", "change v4vc unavailable"},
        {"unknown zone", true, "other", "change other unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        video.setAvailable(c.available);
        listener.reports.clear();
        video.show(c.zone);
        EXPECT_FALSE(video.isShowing());
        EXPECT_EQ(listener.reports, (Reports{c.report}));
        video.setAvailable(true);
    }
}

TEST_F(RewardedVideoStandInTest, AvailabilityChangesAreReported) {
    video.setAvailable(false);
    video.setAvailable(false);
    video.setAvailable(true);
    EXPECT_EQ(listener.reports, (Reports{"change v4vc unavailable", "change v4vc available"}));
}

TEST_F(RewardedVideoStandInTest, ShowIsIgnoredBeforeStartAndWhileAVideoPlays) {
    plugins::RewardedVideoStandIn unstarted;
    RecordingListener quiet;
    unstarted.setListener(&quiet);
    unstarted.show("v4vc");
    EXPECT_FALSE(unstarted.isShowing());
    EXPECT_TRUE(quiet.reports.empty());

    video.show("v4vc");
    video.show("v4vc");
    EXPECT_EQ(director().getOverlayRoot()->getChildrenCount(), 1u);
    EXPECT_EQ(listener.reports, (Reports{"started v4vc"}));
    EXPECT_EQ(video.getShowRequestCount(), 2);
}

TEST_F(RewardedVideoStandInTest, TheCardCoversTheWindowAndCountsDown) {
    video.show("v4vc");
    plugins::RewardedVideoCard* card = video.getCard();
    const auto* screen = dynamic_cast<const engine::LayerColor*>(card->getChildren().front().get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getWorldBoundingBox(), (engine::Rect{{0.0f, 0.0f}, {480.0f, 320.0f}}));
    std::vector<std::string> texts;
    for (const auto& child : card->getChildren()) {
        if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
            texts.push_back(label->getString());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"video", "5 s"}));
    runSeconds(2.0f);
    EXPECT_EQ(card->getSecondsLeft(), 3);
}

TEST_F(RewardedVideoStandInTest, GoingAwayTakesItsCardOffTheScreen) {
    {
        plugins::RewardedVideoStandIn shortLived;
        shortLived.start();
        shortLived.show("v4vc");
        ASSERT_TRUE(shortLived.isShowing());
    }
    runFrames(1);
    EXPECT_EQ(director().getOverlayRoot()->getChildrenCount(), 0u);
}
