#include "SettingsPopup.hpp"

#include "MenuTestFixture.hpp"
#include "PlayOptions.hpp"
#include "SettingsKeys.hpp"
#include "SoundManager.hpp"
#include "WordMeanings.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/UrlPolicy.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class SettingsPopupTest : public MenuTestFixture {
protected:
    SettingsPopupTest() : MenuTestFixture(VT_RESOURCES_DIR) { scene = runEmptyScene(); }

    SettingsPopup* openPopup() {
        auto popup = SettingsPopup::create();
        const engine::Vec2 origin = director().getVisibleOrigin();
        const engine::Size visible = director().getVisibleSize();
        popup->setAnchorPoint({0.5f, 0.5f});
        popup->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
        SettingsPopup* placed = scene->addChild(std::move(popup));
        runFrames(1);
        return placed;
    }

    static engine::Button* button(const SettingsPopup* popup, const char* name) {
        return popup->getBackground()->getChildByName<engine::Button>(name);
    }

    [[nodiscard]] std::optional<bool> storedSwitch() {
        for (const engine::SettingsEntry& entry : settings().allEntries()) {
            if (entry.key == SettingsKeys::kSoundsEnabled) {
                return std::get<bool>(entry.value);
            }
        }
        return std::nullopt;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(SettingsPopupTest, TitleAndTwoButtonsOnTheFrame) {
    SettingsPopup* popup = openPopup();
    engine::Sprite* background = popup->getBackground();
    engine::Text* title = nullptr;
    for (const auto& child : background->getChildren()) {
        if (auto* text = dynamic_cast<engine::Text*>(child.get())) {
            title = text;
        }
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Settings");
    EXPECT_EQ(title->getTextColor(), engine::Color4B::Black);
    // At x = 40 unless its left edge would then leave the gold strip, 13 units inside the frame
    // (this fixture's text measure makes it wide enough for that).
    const float halfWidth = title->getContentSize().width / 2.0f / background->getScaleX();
    EXPECT_FLOAT_EQ(title->getPosition().x, std::max(40.0f, 13.0f + halfWidth));
    EXPECT_EQ(title->getPosition().y, background->getContentSize().height - 20.0f);

    engine::Button* rate = button(popup, "btn_rateme");
    engine::Button* sound = button(popup, "btn_sound");
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(rate->getTitleText(), "rate the app!");
    EXPECT_EQ(rate->getNormalImage(), "level_violet_1.png");
    EXPECT_EQ(sound->getNormalImage(), "level_blue_1.png");
    EXPECT_FLOAT_EQ(rate->getTitleFontSize(), 14.0f);
    EXPECT_EQ(rate->getLocalZOrder(), 3);
    EXPECT_EQ(sound->getLocalZOrder(), 3);

    // On screen both are as wide as the frame less a tenth on each side, evenly scaled; the
    // rate button 30 frame units above the frame's bottom, the sound button 30 above it.
    const engine::Rect frame = background->getWorldBoundingBox();
    for (const engine::Button* row : {rate, sound}) {
        const engine::Rect box = row->getWorldBoundingBox();
        EXPECT_NEAR(box.size.width, 0.8f * frame.size.width, 1e-3f);
        EXPECT_NEAR(box.size.height / box.size.width, row->getContentSize().height / row->getContentSize().width,
                    1e-5f);
        EXPECT_NEAR(box.getMidX(), frame.getMidX(), 1e-3f);
    }
    // The same gap, 30 frame units where the panel has room, under the rate button and between
    // the rows; here the source line under the strip closes them up a little, never below 12.
    const float gap = rate->getBoundingBox().getMinY();
    EXPECT_LE(gap, 30.0f + 1e-3f);
    EXPECT_GE(gap, 12.0f);
    EXPECT_NEAR(sound->getBoundingBox().getMinY(), rate->getBoundingBox().getMaxY() + gap, 1e-3f);
}

TEST_F(SettingsPopupTest, SoundButtonShowsAndFlipsTheStoredSwitch) {
    struct Case {
        std::optional<bool> stored;
        const char* before;
        bool afterOneTap;
        const char* after;
    };
    const Case cases[] = {{std::nullopt, "sounds on", false, "sounds off"},
                          {true, "sounds on", false, "sounds off"},
                          {false, "sounds off", true, "sounds on"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        settings().clear();
        if (c.stored) {
            settings().setBoolForKey(std::string(SettingsKeys::kSoundsEnabled), *c.stored);
        }
        SettingsPopup* popup = openPopup();
        EXPECT_EQ(button(popup, "btn_sound")->getTitleText(), c.before);
        tapNode(button(popup, "btn_sound"));
        EXPECT_EQ(storedSwitch(), std::optional<bool>(c.afterOneTap));
        EXPECT_EQ(button(popup, "btn_sound")->getTitleText(), c.after);
        popup->removeFromParent();
        runFrames(1);

        // Reopened, it shows what is stored; a second tap returns to the first value.
        SettingsPopup* reopened = openPopup();
        EXPECT_EQ(button(reopened, "btn_sound")->getTitleText(), c.after);
        tapNode(button(reopened, "btn_sound"));
        EXPECT_EQ(storedSwitch(), std::optional<bool>(!c.afterOneTap));
        EXPECT_EQ(button(reopened, "btn_sound")->getTitleText(), c.before);
        reopened->removeFromParent();
        runFrames(1);
    }
}

TEST_F(SettingsPopupTest, SwitchingSoundOffSilencesTheNextEffect) {
    SettingsPopup* popup = openPopup();
    engine::Button* sound = button(popup, "btn_sound");
    audio().clear();
    tapNode(sound);
    SoundManager::getInstance()->playClickEffect();
    EXPECT_TRUE(audio().getPlays().empty());
    tapNode(sound);
    SoundManager::getInstance()->playClickEffect();
    EXPECT_EQ(playedEffects(), (std::vector<std::string>{"click.mp3"}));
}

TEST_F(SettingsPopupTest, RateOpensTheStorePageEveryTimeAndThePopupStays) {
    SettingsPopup* popup = openPopup();
    engine::Button* rate = button(popup, "btn_rateme");
    tapNode(rate);
    tapNode(rate);
    EXPECT_EQ(platform().getOpenedUrls(),
              (std::vector<std::string>{SettingsPopup::kStorePageUrl, SettingsPopup::kStorePageUrl}));
    EXPECT_TRUE(engine::isOpenableUrl(SettingsPopup::kStorePageUrl));
    EXPECT_EQ(popup->getParent(), scene);
    // No sound of its own.
    EXPECT_TRUE(audio().getPlays().empty());
}

TEST_F(SettingsPopupTest, OnlyItsOwnButtonsDoAnything) {
    SettingsPopup* popup = openPopup();
    auto stranger = engine::Button::create();
    stranger->setName("btn_other");
    popup->onButtonClicked(stranger.get());
    auto notAButton = engine::Sprite::create();
    notAButton->setName("btn_sound");
    popup->onButtonClicked(notAButton.get());
    EXPECT_FALSE(storedSwitch().has_value());
    EXPECT_TRUE(platform().getOpenedUrls().empty());
}

TEST_F(SettingsPopupTest, OptionsTurnsToTheOptionsPageAndBackReturns) {
    SettingsPopup* popup = openPopup();
    const engine::Node* background = popup->getBackground();
    engine::Button* options = button(popup, "btn_options");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->getTitleText(), "options");
    // The page's first row sits above the sound button.
    EXPECT_GT(options->getBoundingBox().getMinY(), button(popup, "btn_sound")->getBoundingBox().getMaxY());
    EXPECT_FALSE(popup->isShowingOptions());

    tapNode(options);
    EXPECT_TRUE(popup->isShowingOptions());
    for (const char* name : {"btn_rateme", "btn_sound", "btn_options"}) {
        EXPECT_FALSE(background->getChildByName(name)->isVisible()) << name;
    }
    const engine::Text* title = findChild<engine::Text>(background);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Options");
    // Where the rate button was, nothing answers now.
    EXPECT_TRUE(touchNode(engine::TouchPhase::Began, button(popup, "btn_rateme")));
    touchNode(engine::TouchPhase::Ended, button(popup, "btn_rateme"));
    runFrames(1);
    EXPECT_TRUE(platform().getOpenedUrls().empty());

    tapNode(popup->getOptionsPage()->getChildByName("btn_back"));
    EXPECT_FALSE(popup->isShowingOptions());
    EXPECT_TRUE(button(popup, "btn_sound")->isVisible());
    EXPECT_EQ(title->getString(), "Settings");
}

TEST_F(SettingsPopupTest, EachToggleStoresItsOptionRetitlesItselfAndTellsTheScreen) {
    int changes = 0;
    director().getEventDispatcher().addCustomEventListener(PlayOptions::kChangedEvent,
                                                           [&changes](engine::EventCustom* /*event*/) { ++changes; });
    for (const PlayOptions::Option option : PlayOptions::kAll) {
        SCOPED_TRACE(std::string(PlayOptions::key(option)));
        settings().clear();
        changes = 0;
        SettingsPopup* popup = openPopup();
        tapNode(button(popup, "btn_options"));
        engine::Button* toggle = popup->getOptionButton(option);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->getName(), "btn_" + std::string(PlayOptions::key(option)));
        EXPECT_EQ(toggle->getTitleText(), std::string(PlayOptions::label(option)) + ": off");
        tapNode(toggle);
        EXPECT_EQ(toggle->getTitleText(), std::string(PlayOptions::label(option)) + ": on");
        EXPECT_EQ(changes, 1);
        // Only this option is stored, and it is on.
        ASSERT_EQ(settings().allEntries().size(), 1u);
        EXPECT_EQ(settings().allEntries()[0].key, PlayOptions::key(option));
        EXPECT_TRUE(PlayOptions::current().isOn(option));
        popup->removeFromParent();
        runFrames(1);

        SettingsPopup* reopened = openPopup();
        EXPECT_FALSE(reopened->isShowingOptions()) << "a popup opens on its first page";
        EXPECT_EQ(reopened->getOptionButton(option)->getTitleText(), std::string(PlayOptions::label(option)) + ": on");
        tapNode(button(reopened, "btn_options"));
        tapNode(reopened->getOptionButton(option));
        EXPECT_FALSE(PlayOptions::current().isOn(option));
        EXPECT_EQ(changes, 2);
        reopened->removeFromParent();
        runFrames(1);
    }
}

TEST_F(SettingsPopupTest, TogglesShowWhatTheDeviceAsksForUntilThePlayerChooses) {
    platform().setPreferences(true, true);
    SettingsPopup* popup = openPopup();
    EXPECT_EQ(popup->getOptionButton(PlayOptions::Option::ReducedMotion)->getTitleText(), "Reduced motion: on");
    EXPECT_EQ(popup->getOptionButton(PlayOptions::Option::DarkTheme)->getTitleText(), "Dark theme: on");
    EXPECT_EQ(popup->getOptionButton(PlayOptions::Option::Relaxed)->getTitleText(), "Relaxed play: off");
    tapNode(button(popup, "btn_options"));
    tapNode(popup->getOptionButton(PlayOptions::Option::DarkTheme));
    EXPECT_FALSE(settings().getBoolForKey("option-dark-theme", true));
    EXPECT_FALSE(PlayOptions::current().darkTheme());
}

TEST_F(SettingsPopupTest, TheOptionsPageNamesTheSourceOfTheWordMeaningsUnderTheTitleStrip) {
    SettingsPopup* popup = openPopup();
    const engine::Sprite* background = popup->getBackground();
    const auto* credit = popup->getOptionsPage()->getChildByName<engine::Label>(SettingsPopup::kSourceCreditName);
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->getString(), WordMeanings::kSourceCredit);
    EXPECT_NE(credit->getString().find("WordNet"), std::string::npos);
    EXPECT_FALSE(popup->isShowingOptions());
    tapNode(button(popup, "btn_options"));
    EXPECT_TRUE(popup->isShowingOptions());
    // Shown at its own size despite the panel's uneven scale, between the strip and the options.
    EXPECT_FLOAT_EQ(credit->getScaleX() * background->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(credit->getScaleY() * background->getScaleY(), 1.0f);
    const engine::Rect box = credit->getWorldBoundingBox();
    const engine::Rect upper = popup->getOptionButton(PlayOptions::kAll.front())->getWorldBoundingBox();
    EXPECT_GE(box.getMinY(), upper.getMaxY());
    EXPECT_LE(box.getMaxY(), background->getWorldBoundingBox().getMaxY() -
                                 0.21f * background->getWorldBoundingBox().size.height + 1e-3f);
    EXPECT_FLOAT_EQ(credit->getSystemFontSize(), SettingsPopup::kCreditFontSize);
    tapNode(popup->getOptionsPage()->getChildByName("btn_back"));
    EXPECT_FALSE(popup->isShowingOptions());
}

TEST_F(SettingsPopupTest, TheSourceLineFollowsTheThemeAndLargeText) {
    struct Case {
        const char* option;
        bool lightText;
        float fontSize;
    };
    const Case cases[] = {
        {nullptr, false, SettingsPopup::kCreditFontSize},
        {"option-dark-theme", true, SettingsPopup::kCreditFontSize},
        {"option-large-text", false, SettingsPopup::kCreditFontSize * 1.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option == nullptr ? "own look" : c.option);
        settings().clear();
        if (c.option != nullptr) {
            settings().setBoolForKey(c.option, true);
        }
        SettingsPopup* popup = openPopup();
        const auto* credit = popup->getOptionsPage()->getChildByName<engine::Label>(SettingsPopup::kSourceCreditName);
        ASSERT_NE(credit, nullptr);
        EXPECT_FLOAT_EQ(credit->getSystemFontSize(), c.fontSize);
        EXPECT_EQ(credit->getTextColor().r > 128, c.lightText);
        // Still between the strip and the upper option.
        EXPECT_GE(credit->getWorldBoundingBox().getMinY(),
                  popup->getOptionButton(PlayOptions::kAll.front())->getWorldBoundingBox().getMaxY());
        popup->removeFromParent();
        runFrames(1);
    }
}

} // namespace
