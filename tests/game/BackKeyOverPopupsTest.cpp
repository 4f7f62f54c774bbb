// The back key over an open settings or shop popup closes the popup and does nothing else: on the
// title screen it does not end the game, over a puzzle it does not leave it. The next back key
// does what the screen beneath does.
#include "GameSceneNew.hpp"
#include "LevelSelector.hpp"
#include "MenuTestFixture.hpp"
#include "Popup.hpp"
#include "SettingsKeys.hpp"
#include "SettingsPopup.hpp"
#include "ShoppingPopup.hpp"
#include "SplashScene.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

class BackKeyOverPopupsTest : public MenuTestFixture {
protected:
    BackKeyOverPopupsTest() : MenuTestFixture(VT_RESOURCES_DIR) {}

    // The screen layer of the running scene.
    engine::Node* screenLayer() { return director().getRunningScene()->getChildren().front().get(); }

    Popup* openPopup() { return findChild<Popup>(screenLayer()); }

    // The first label of the screen whose text reads like the countdown ("01 : 59").
    engine::Label* countdown() {
        for (engine::Label* label : findAll<engine::Label>(screenLayer())) {
            if (label->getString().find(" : ") != std::string::npos) {
                return label;
            }
        }
        return nullptr;
    }

    void openTitle() {
        runScene(SplashScene::createScene());
        runFrames(1);
    }

    void openGameWithNoCoins() {
        settings().setIntegerForKey(std::string(SettingsKeys::kTotalCoins), 0);
        saveRecord(2, "Grid-5", animalGrid(), animalWords(), {}, 90);
        startGame();
        runFrames(1);
    }

    void tapImage(const std::string& image) {
        for (engine::Node* node : findAll<engine::Node>(screenLayer())) {
            if (node->getDumpImage() == image) {
                tapNode(node);
                return;
            }
        }
        ADD_FAILURE() << "nothing shows " << image;
    }
};

struct PopupCase {
    const char* name;
    bool overPuzzle;    // else over the title screen
    const char* opener; // the picture tapped to open the popup
    bool settings;      // which popup opens: the settings popup, else the shop
};

std::ostream& operator<<(std::ostream& out, const PopupCase& c) {
    return out << c.name;
}

class BackKeyOverAPopupTest : public BackKeyOverPopupsTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(BackKeyOverAPopupTest, ClosesThePopupAloneAndTheNextBackKeyActsOnTheScreen) {
    const PopupCase c = GetParam();
    if (c.overPuzzle) {
        openGameWithNoCoins();
    } else {
        openTitle();
    }
    const std::string screen = runningScreenClass();
    ASSERT_EQ(screen, c.overPuzzle ? "GameSceneNew" : "SplashScene");
    tapImage(c.opener);
    Popup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(dynamic_cast<SettingsPopup*>(popup) != nullptr, c.settings);
    const std::vector<std::string> effectsBefore = playedEffects();

    pressBack();
    runFrames(1);
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_FALSE(platform().getExitStatus().has_value());
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(runningScreenClass(), screen);
    // Closed as its close button closes it: without a sound.
    EXPECT_EQ(playedEffects(), effectsBefore);

    pressBack();
    runFrames(1);
    if (c.overPuzzle) {
        EXPECT_EQ(runningScreenClass(), "LevelSelector");
    } else {
        EXPECT_TRUE(director().hasEnded());
        EXPECT_EQ(platform().getExitStatus(), std::optional<int>(0));
    }
}

INSTANTIATE_TEST_SUITE_P(
    TitleAndPuzzle, BackKeyOverAPopupTest,
    ::testing::Values(PopupCase{"SettingsOverTheTitle", false, "settings_button_new.png", true},
                      PopupCase{"ShopOverTheTitle", false, "shopping_button_new.png", false},
                      PopupCase{"ShopOverAPuzzleFromTheHintButton", true, "get_more_hints.png", false},
                      PopupCase{"ShopOverAPuzzleFromTheRestartButton", true, "restart_icon.png", false}),
    [](const ::testing::TestParamInfo<PopupCase>& param) { return std::string(param.param.name); });

TEST_F(BackKeyOverPopupsTest, ClosingTheShopOverAPuzzleWithTheBackKeyResumesTheCountdown) {
    openGameWithNoCoins();
    runSeconds(1.0f);
    tapImage("get_more_hints.png");
    ASSERT_NE(openPopup(), nullptr);
    runSeconds(2.0f);
    const engine::Label* clock = countdown();
    ASSERT_NE(clock, nullptr);
    const std::string held = clock->getString();
    runSeconds(2.0f);
    EXPECT_EQ(clock->getString(), held);

    pressBack();
    runSeconds(2.0f);
    EXPECT_EQ(openPopup(), nullptr);
    EXPECT_NE(clock->getString(), held);
    EXPECT_EQ(runningScreenClass(), "GameSceneNew");
}

} // namespace
