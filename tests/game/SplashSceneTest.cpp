#include "SplashScene.hpp"

#include "AdManager.hpp"
#include "HomeSceneNew.hpp"
#include "MenuTestFixture.hpp"
#include "SettingsKeys.hpp"
#include "SettingsPopup.hpp"
#include "ShoppingPopup.hpp"
#include "WordTile.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "plugins/AdStandIn.hpp"
#include "plugins/RewardedVideoStandIn.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

class SplashSceneTest : public MenuTestFixture {
protected:
    SplashSceneTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    SplashScene* openTitle() {
        runScene(SplashScene::createScene());
        return runningScreen<SplashScene>();
    }

    engine::Button* buttonWithImage(SplashScene* title, const std::string& image) {
        for (engine::Button* button : findAll<engine::Button>(title)) {
            if (button->getNormalImage() == image) {
                return button;
            }
        }
        return nullptr;
    }

    [[nodiscard]] int coins() { return settings().getIntegerForKey(std::string(SettingsKeys::kTotalCoins), -99); }

    [[nodiscard]] long countPlayed(const std::string& file) {
        const std::vector<std::string> played = playedEffects();
        return std::count(played.begin(), played.end(), file);
    }
};

void expectBox(const engine::Rect& box, float centreX, float centreY, float width, float height) {
    EXPECT_NEAR(box.getMidX(), centreX, 1e-3f);
    EXPECT_NEAR(box.getMidY(), centreY, 1e-3f);
    EXPECT_NEAR(box.size.width, width, 1e-3f);
    if (height >= 0.0f) {
        EXPECT_NEAR(box.size.height, height, 1e-3f);
    }
}

TEST_F(SplashSceneTest, LayoutOnTheFullDesignArea) {
    setFrameSize({480.0f, 320.0f});
    SplashScene* title = openTitle();
    ASSERT_NE(title, nullptr);

    const auto sprites = findAll<engine::Sprite>(title);
    auto band = std::find_if(sprites.begin(), sprites.end(), [](const engine::Sprite* sprite) {
        return sprite->getFileName() == "background_inkscape_metallic.png";
    });
    ASSERT_NE(band, sprites.end());
    expectBox((*band)->getBoundingBox(), 240.0f, 256.0f, 480.0f, 128.0f);

    engine::Button* play = buttonWithImage(title, "play_button_new_1.png");
    engine::Button* settingsButton = buttonWithImage(title, "settings_button_new.png");
    engine::Button* shop = buttonWithImage(title, "shopping_button_new.png");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(settingsButton, nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(settingsButton->getPosition(), (engine::Vec2{190.0f, 64.0f}));
    EXPECT_EQ(shop->getPosition(), (engine::Vec2{290.0f, 64.0f}));
    EXPECT_EQ(settingsButton->getName(), "settings_button");
    EXPECT_EQ(shop->getName(), "shopping_button");

    // The tiles are added last, over the band and the buttons.
    EXPECT_NE(dynamic_cast<WordTile*>(title->getChildren().back().get()), nullptr);
}

TEST_F(SplashSceneTest, ThePlayButtonIsHalfTheWidthButNoWiderThanOnAPhoneOfTheSameHeight) {
    struct Case {
        engine::Size frame;
        float centreY;
        float playWidth;
    };
    // Half the visible width, at most 90/320 of the visible height: a 3:2 or 16:9 window would
    // otherwise show a play button 240 points wide under its small buttons and the banner.
    const Case cases[] = {
        {{540.0f, 960.0f}, 96.0f, 90.0f},
        {{540.0f, 1170.0f}, 96.0f, 0.5f * 540.0f * 320.0f / 1170.0f},
        {{768.0f, 1024.0f}, 96.0f, 90.0f},
        {{480.0f, 320.0f}, 96.0f, 90.0f},
        {{1920.0f, 1080.0f}, 25.0f + 81.0f, 270.0f * 90.0f / 320.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        setFrameSize(c.frame);
        // A title built for this frame replaces the last one at the next frame.
        runScene(SplashScene::createScene());
        runFrames(1);
        SplashScene* title = runningScreen<SplashScene>();
        ASSERT_NE(title, nullptr);
        engine::Button* play = buttonWithImage(title, "play_button_new_1.png");
        engine::Button* settingsButton = buttonWithImage(title, "settings_button_new.png");
        engine::Button* shop = buttonWithImage(title, "shopping_button_new.png");
        expectBox(play->getBoundingBox(), 240.0f, c.centreY, c.playWidth, -1.0f);
        EXPECT_FLOAT_EQ(settingsButton->getScaleX(), 0.8f * play->getScaleX());
        EXPECT_FLOAT_EQ(shop->getScaleY(), 0.8f * play->getScaleX());
        // Each small button's middle lies beside the play button, and all of them above the
        // banner strip.
        const engine::Rect playBox = play->getBoundingBox();
        const float bannerTop = director().getVisibleOrigin().y + 28.0f;
        for (const engine::Button* small : {settingsButton, shop}) {
            EXPECT_FALSE(playBox.containsPoint(small->getPosition()));
            EXPECT_GE(small->getBoundingBox().getMinY(), bannerTop);
        }
    }
}

struct TitleArea {
    engine::Size frame;
    float builtRowY;
    float firstRowY;
    float secondRowY;
};

class SplashSceneTileTest : public SplashSceneTest, public ::testing::WithParamInterface<TitleArea> {};

TEST_P(SplashSceneTileTest, TitleTilesEndInTheirRowsCentredOnTheScreen) {
    const TitleArea area = GetParam();
    setFrameSize(area.frame);
    SplashScene* title = openTitle();
    std::vector<WordTile*> tiles = findAll<WordTile>(title);
    ASSERT_EQ(tiles.size(), 4u);
    for (WordTile* tile : tiles) {
        EXPECT_FLOAT_EQ(tile->getPositionY(), area.builtRowY);
    }

    runSeconds(2.0f);
    tiles = findAll<WordTile>(title);
    ASSERT_EQ(tiles.size(), 10u);
    const std::vector<std::string> expected = {"v", "e", "k", "a", "t", "o", "l", "m", "i", "k"};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        const bool firstRow = i < 4;
        const float x = firstRow ? 207.0f + 22.0f * static_cast<float>(i) : 185.0f + 22.0f * static_cast<float>(i - 4);
        EXPECT_EQ(tiles[i]->getLetterLabel()->getString(), expected[i]);
        EXPECT_NEAR(tiles[i]->getPositionX(), x, 1e-3f);
        EXPECT_NEAR(tiles[i]->getPositionY(), firstRow ? area.firstRowY : area.secondRowY, 1e-3f);
        EXPECT_NEAR(std::fmod(tiles[i]->getRotation(), 360.0f), 0.0f, 1e-3f);
        const engine::Rect box = tiles[i]->getBoundingBox();
        EXPECT_NEAR(box.size.width, 20.0f, 1e-3f);
        EXPECT_NEAR(box.size.height, 20.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(VisibleAreas, SplashSceneTileTest,
                         ::testing::Values(TitleArea{{480.0f, 320.0f}, 291.0f, 259.0f, 231.0f},
                                           TitleArea{{1920.0f, 1080.0f}, 276.0f, 249.0f, 216.0f}));

TEST_F(SplashSceneTest, TitleAnimationTimeline) {
    setFrameSize({480.0f, 320.0f});
    SplashScene* title = openTitle();
    runFrames(17); // 0.28 s
    EXPECT_EQ(findAll<WordTile>(title).size(), 4u);
    runFrames(2); // 0.32 s
    std::vector<WordTile*> tiles = findAll<WordTile>(title);
    ASSERT_EQ(tiles.size(), 10u);
    // The second row starts on the edges of the layer: left for t, l, i and right for o, m, k.
    EXPECT_LT(tiles[4]->getPositionX(), 20.0f);
    EXPECT_GT(tiles[5]->getPositionX(), 450.0f);

    runFrames(41); // 1.0 s: the first row is at the bottom of its drop, turned
    const float turned[] = {90.0f, 180.0f, -90.0f, 90.0f};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(tiles[k]->getPositionY(), 291.0f - 42.0f, 1e-2f);
        EXPECT_NEAR(tiles[k]->getRotation(), turned[k], 1e-2f);
    }
    // Sliding tiles show no turn.
    EXPECT_NEAR(tiles[7]->getRotation(), 0.0f, 1e-3f);

    // The second row slides for 0.8 s from 0.3 s: still on its way a frame before 1.1 s.
    runFrames(5); // 1.083 s
    EXPECT_LT(tiles[4]->getPositionX(), 185.0f - 1.0f);
    EXPECT_GT(tiles[5]->getPositionX(), 207.0f + 1.0f);
    runFrames(1); // 1.1 s: the second row has landed
    for (std::size_t k = 4; k < 10; ++k) {
        EXPECT_NEAR(tiles[k]->getPositionX(), 185.0f + 22.0f * static_cast<float>(k - 4), 1e-3f);
    }
    runFrames(1); // 1.12 s
    for (std::size_t k = 4; k < 10; ++k) {
        EXPECT_NEAR(tiles[k]->getPositionX(), 185.0f + 22.0f * static_cast<float>(k - 4), 1e-3f);
    }
    EXPECT_GT(tiles[0]->getPositionY(), 249.0f);
    EXPECT_LT(tiles[0]->getPositionY(), 259.0f);
}

TEST_F(SplashSceneTest, SecondRowTilesStartOffTheScreenOnEitherSideAndSlideAsFar) {
    struct Case {
        engine::Size frame;
        float rightStartX; // the mirror of the left start, x = 0, about the screen's middle
    };
    // Phones and tablets; on landscape frames the visible area is the whole layer and the tiles
    // start on its edges, half of them showing.
    const Case cases[] = {
        {{360.0f, 640.0f}, 480.0f},   {{540.0f, 960.0f}, 480.0f},  {{1080.0f, 2400.0f}, 480.0f},
        {{1536.0f, 2048.0f}, 480.0f}, {{768.0f, 1024.0f}, 480.0f}, {{1280.0f, 720.0f}, 480.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame.width) + "x" + std::to_string(c.frame.height));
        setFrameSize(c.frame);
        runScene(SplashScene::createScene());
        runFrames(1);
        SplashScene* title = runningScreen<SplashScene>();
        ASSERT_NE(title, nullptr);
        // The frame the second row arrives in, before it moves.
        std::vector<WordTile*> tiles = findAll<WordTile>(title);
        for (int frame = 0; frame < 30 && tiles.size() < 10u; ++frame) {
            runFrames(1);
            tiles = findAll<WordTile>(title);
        }
        ASSERT_EQ(tiles.size(), 10u);
        const float left = director().getVisibleOrigin().x;
        const float right = left + director().getVisibleSize().width;
        const bool portrait = left > 0.0f;
        std::vector<float> starts;
        for (std::size_t k = 4; k < 10; ++k) {
            SCOPED_TRACE(tiles[k]->getLetterLabel()->getString());
            const bool fromLeft = (k - 4) % 2 == 0;
            starts.push_back(tiles[k]->getPositionX());
            EXPECT_FLOAT_EQ(tiles[k]->getPositionX(), fromLeft ? 0.0f : c.rightStartX);
            if (portrait) {
                const engine::Rect box = tiles[k]->getWorldBoundingBox();
                EXPECT_TRUE(fromLeft ? box.getMaxX() <= left : box.getMinX() >= right) << "starts on the screen";
            }
        }
        // Every tile slides the same length, whichever side it comes from, and lands in its place.
        runSeconds(0.8f);
        const float firstX =
            director().getVisibleOrigin().x + (director().getVisibleSize().width - 5.0f * 22.0f) / 2.0f;
        for (std::size_t k = 4; k < 10; ++k) {
            const float landed = firstX + 22.0f * static_cast<float>(k - 4);
            EXPECT_NEAR(tiles[k]->getPositionX(), landed, 1e-3f) << k;
            const float fromEdge = (k - 4) % 2 == 0 ? landed - left : right - landed;
            EXPECT_NEAR(std::fabs(landed - starts[k - 4]), fromEdge + left, 1e-3f) << k;
        }
    }
}

TEST_F(SplashSceneTest, FirstRunGetsStartingCoinsAndAStoredBalanceIsKept) {
    struct Case {
        bool stored;
        int value;
        int expected;
    };
    const Case cases[] = {{false, 0, 100}, {true, -1, 100}, {true, 0, 0}, {true, 37, 37}, {true, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        settings().clear();
        if (c.stored) {
            settings().setIntegerForKey(std::string(SettingsKeys::kTotalCoins), c.value);
        }
        auto title = SplashScene::create();
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(coins(), c.expected);
    }
}

TEST_F(SplashSceneTest, EveryBuildPlaysTheLaunchSoundAndComingBackGivesNoCoins) {
    openTitle();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(countPlayed("launch.mp3"), 1);
    settings().setIntegerForKey(std::string(SettingsKeys::kTotalCoins), 40);
    director().replaceScene(SplashScene::createScene());
    runFrames(1);
    EXPECT_EQ(countPlayed("launch.mp3"), 2);
    EXPECT_EQ(coins(), 40);
}

TEST_F(SplashSceneTest, PlayLeavesForTheCategoryScreenOnlyWhenTheTouchEndsOnIt) {
    SplashScene* title = openTitle();
    runFrames(1);
    engine::Button* play = buttonWithImage(title, "play_button_new_1.png");

    // Down on play, slide off, lift: the button reports cancelled and nothing happens.
    touchNode(engine::TouchPhase::Began, play);
    runFrames(1);
    touch(engine::TouchPhase::Moved, {centreOf(play).x, 300.0f});
    touch(engine::TouchPhase::Ended, {centreOf(play).x, 300.0f});
    runFrames(2);
    EXPECT_EQ(runningScreen<SplashScene>(), title);
    EXPECT_EQ(countPlayed("click.mp3"), 0);

    tapNode(play);
    EXPECT_NE(runningScreen<HomeSceneNew>(), nullptr);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(countPlayed("click.mp3"), 1);
}

TEST_F(SplashSceneTest, PlayShowsTheLaunchAdWhenItHasLoaded) {
    adStandIn().setFill(AdManager::kLaunchPlacement, plugins::AdStandIn::Fill::Ready);
    SplashScene* title = openTitle();
    runFrames(1);
    tapNode(buttonWithImage(title, "play_button_new_1.png"));
    EXPECT_EQ(adsShownSinceStart(), (std::vector<std::string>{"launch"}));
    EXPECT_TRUE(AdManager::getInstance()->isLaunchAdShown());
    EXPECT_NE(runningScreen<HomeSceneNew>(), nullptr);
    adStandIn().closeCard();
    adStandIn().setFill(AdManager::kLaunchPlacement, plugins::AdStandIn::Fill::Normal);
}

TEST_F(SplashSceneTest, LeavingBeforeTheTitleIsCompleteTakesNothingAlong) {
    SplashScene* title = openTitle();
    runFrames(6);
    tapNode(buttonWithImage(title, "play_button_new_1.png"));
    // The second row was still to come; its steps went with the title screen.
    runSeconds(2.0f);
    HomeSceneNew* categories = runningScreen<HomeSceneNew>();
    ASSERT_NE(categories, nullptr);
    EXPECT_TRUE(findAll<WordTile>(director().getRunningScene()).empty());
}

TEST_F(SplashSceneTest, SmallButtonsOpenTheirPopupsCentredOverTheTitle) {
    SplashScene* title = openTitle();
    runFrames(1);
    tapNode(buttonWithImage(title, "settings_button_new.png"));
    auto* settingsPopup = findChild<SettingsPopup>(title);
    ASSERT_NE(settingsPopup, nullptr);
    EXPECT_EQ(settingsPopup->getPosition(), (engine::Vec2{240.0f, 160.0f}));
    EXPECT_EQ(settingsPopup->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(title->getChildren().back().get(), settingsPopup);
    EXPECT_EQ(countPlayed("click.mp3"), 1);
    settingsPopup->onCloseButtonCliked(nullptr);
    runFrames(1);

    tapNode(buttonWithImage(title, "shopping_button_new.png"));
    EXPECT_NE(findChild<ShoppingPopup>(title), nullptr);
    EXPECT_EQ(countPlayed("click.mp3"), 2);
}

TEST_F(SplashSceneTest, APopupOpenedBeforeTheSecondTitleRowArrivesStaysOverIt) {
    SplashScene* title = openTitle();
    runFrames(1);
    tapNode(buttonWithImage(title, "settings_button_new.png"));
    auto* settingsPopup = findChild<SettingsPopup>(title);
    ASSERT_NE(settingsPopup, nullptr);
    runSeconds(2.0f);
    ASSERT_EQ(findAll<WordTile>(title).size(), 10u);
    EXPECT_EQ(title->getChildren().back().get(), settingsPopup);
}

TEST_F(SplashSceneTest, ClicksFromAnythingButAButtonAreIgnored) {
    SplashScene* title = openTitle();
    const std::size_t children = title->getChildrenCount();
    auto stranger = engine::Sprite::create();
    stranger->setName(SplashScene::kSettingsButtonName);
    title->buttonClickEvent(stranger.get());
    EXPECT_EQ(title->getChildrenCount(), children);
    EXPECT_EQ(countPlayed("click.mp3"), 0);
}

TEST_F(SplashSceneTest, BackKeyPlaysItsSoundRequestsTheInGameAdAndEndsWithStatusZero) {
    openTitle();
    runFrames(1);
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Ready);
    pressBack();
    EXPECT_EQ(playedEffects().back(), "back.wav");
    EXPECT_EQ(adsShownSinceStart(), (std::vector<std::string>{"ingame"}));
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(platform().getExitStatus(), std::optional<int>(0));
    adStandIn().closeCard();
    adStandIn().setFill(AdManager::kInGamePlacement, plugins::AdStandIn::Fill::Normal);
}

TEST_F(SplashSceneTest, QuittingWithNoInGameAdLoadedLogsNothing) {
    openTitle();
    runFrames(1);
    std::vector<std::string> logged;
    {
        const engine::Log::ScopedCapture capture([&logged](std::string_view tag, std::string_view message) {
            logged.push_back(std::string(tag) + ": " + std::string(message));
        });
        pressBack();
    }
    EXPECT_TRUE(director().hasEnded());
    EXPECT_TRUE(adsShownSinceStart().empty());
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SplashSceneTest, BackKeyDuringAVideoFromTheShopDoesNotEndTheGame) {
    SplashScene* title = openTitle();
    runFrames(1);
    tapNode(buttonWithImage(title, "shopping_button_new.png"));
    auto* shop = findChild<ShoppingPopup>(title);
    ASSERT_NE(shop, nullptr);
    tapNode(shop->getBackground()->getChildByName("watch_video"));
    ASSERT_TRUE(videoStandIn().isShowing());
    pressBack();
    EXPECT_FALSE(director().hasEnded());
    EXPECT_FALSE(platform().getExitStatus().has_value());
    EXPECT_TRUE(videoStandIn().isShowing());
    EXPECT_TRUE(videoStandIn().completeVideo());
    runFrames(1);
    // The first back key closes the shop, the next one ends the game.
    pressBack();
    EXPECT_FALSE(director().hasEnded());
    runFrames(1);
    EXPECT_EQ(findChild<ShoppingPopup>(title), nullptr);
    pressBack();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(SplashSceneTest, OtherKeysDoNothing) {
    SplashScene* title = openTitle();
    title->onKeyReleased(engine::KeyCode::Other, nullptr);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_FALSE(platform().getExitStatus().has_value());
    EXPECT_TRUE(playedEffects() == std::vector<std::string>{"launch.mp3"});
}

} // namespace
