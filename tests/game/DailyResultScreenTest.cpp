#include "DailyResultScreen.hpp"

#include "DailyPuzzle.hpp"
#include "DailyRecord.hpp"
#include "MenuTestFixture.hpp"
#include "PlayerStats.hpp"
#include "ResultWordList.hpp"
#include "SettingsKeys.hpp"
#include "ShareText.hpp"
#include "WordMeanings.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/platform/Accessibility.hpp"
#include "engine/scene/AccessInfo.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Button.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using ShareState = engine::PlatformServices::ShareState;

class DailyResultScreenTest : public MenuTestFixture {
protected:
    DailyResultScreenTest() : MenuTestFixture(VT_RESOURCES_DIR) {
        // Today's daily finished in 2:13 with two hints on one of its four words.
        settings().setStringForKey(std::string(SettingsKeys::kDailyDate), kToday.text());
        DailyRecord::recordHint(settings(), kToday, "SNES");
        DailyRecord::recordHint(settings(), kToday, "SNES");
        settings().setStringForKey(SettingsKeys::dailySavedFoundWordVector(kToday.text()),
                                   R"([{"word":"CDROM","x":0,"y":0,"dir":"right"},)"
                                   R"({"word":"SNES","x":0,"y":1,"dir":"right"},)"
                                   R"({"word":"GAK","x":0,"y":2,"dir":"right"},)"
                                   R"({"word":"BLUR","x":0,"y":3,"dir":"right"}])");
        DailyRecord::recordFinished(settings(), kToday, 133, true);
        PlayerStats::recordDailyFinished(settings(), kToday, kToday);
    }

    // A new result screen in place of whatever runs.
    DailyResultScreen* openResult() {
        if (director().getRunningScene() == nullptr) {
            runScene(DailyResultScreen::createScene(true));
        } else {
            director().replaceScene(DailyResultScreen::createScene(true));
            runFrames(1);
        }
        return runningScreen<DailyResultScreen>();
    }

    static bool shows(engine::Node* node, const std::string& text) {
        for (const engine::Label* label : findAll<engine::Label>(node)) {
            if (label->getString() == text) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(DailyResultScreenTest, ShowsTheDayItsTimeHintsStreakAndAMarkPerWordFound) {
    DailyResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    // 2027-01-20 is day 20, a Wednesday: 10 x 10 of TV SHOWS.
    EXPECT_TRUE(shows(screen, "Daily #20 complete"));
    EXPECT_TRUE(shows(screen, "Wednesday 20 January 2027"));
    EXPECT_TRUE(shows(screen, "10 x 10  \xC2\xB7  Tv shows"));
    EXPECT_TRUE(shows(screen, "Time 2:13    Hints 2"));
    EXPECT_TRUE(shows(screen, "Streak: 1 day  \xC2\xB7  best 1  \xC2\xB7  on its day \xE2\x9C\x93"));
    std::vector<std::string> marks;
    for (const engine::Sprite* sprite : findAll<engine::Sprite>(screen)) {
        if (sprite->getFileName() == DailyResultScreen::kPlainMarkImage ||
            sprite->getFileName() == DailyResultScreen::kHintedMarkImage) {
            marks.push_back(sprite->getFileName());
        }
    }
    EXPECT_EQ(marks,
              (std::vector<std::string>{DailyResultScreen::kPlainMarkImage, DailyResultScreen::kHintedMarkImage,
                                        DailyResultScreen::kPlainMarkImage, DailyResultScreen::kPlainMarkImage}));
    EXPECT_EQ(playedEffects().back(), "win.ogg");
}

TEST_F(DailyResultScreenTest, AShareIsPreparedOnThePressAndCopiedOnItsLiftWhichTheScreenSays) {
    DailyResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    const engine::Node* share = screen->getChildByName(DailyResultScreen::kShareButtonName);
    ASSERT_NE(share, nullptr);
    touchNode(engine::TouchPhase::Began, share);
    runFrames(1);
    EXPECT_EQ(platform().shareState(), ShareState::Prepared);
    EXPECT_EQ(platform().clipboardText(), "");
    touchNode(engine::TouchPhase::Ended, share);
    runFrames(1);
    EXPECT_EQ(platform().shareState(), ShareState::Copied);
    EXPECT_EQ(platform().clipboardText(), ShareText::of(screen->record(), 1));
    EXPECT_EQ(screen->shareText(), platform().clipboardText());
    EXPECT_EQ(screen->shareStateText(), "Copied");
    const std::string text = platform().clipboardText();
    EXPECT_EQ(text.substr(0, text.find('\n')), "Veka Tolmik Daily #20");
    EXPECT_NE(text.find(std::string(ShareText::kPlainMark) + ShareText::kHintedMark + ShareText::kPlainMark +
                        ShareText::kPlainMark),
              std::string::npos);
}

TEST_F(DailyResultScreenTest, AScreenReaderHearsTheDayItsLinesWithoutTheDotsAndWhatTheShareDid) {
    DailyResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->getAccessInfo(), nullptr);
    EXPECT_EQ(screen->getAccessInfo()->name, "Daily #20 complete, Wednesday 20 January 2027");
    std::vector<std::string> said;
    for (const engine::Label* label : findAll<engine::Label>(screen)) {
        if (label->getAccessInfo() != nullptr) {
            said.push_back(label->getAccessInfo()->name);
        }
    }
    EXPECT_EQ(said,
              (std::vector<std::string>{"10 by 10, Tv shows", "Time 2:13, hints 2", "Streak: 1 day, best 1, on its day",
                                        DailyResultScreen::kWordListHeading}));
    for (const char* name : {DailyResultScreen::kShareButtonName, DailyResultScreen::kCalendarButtonName}) {
        const engine::Node* button = screen->getChildByName(name);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getAccessInfo(), nullptr) << name;
        EXPECT_EQ(button->getAccessInfo()->role, engine::AccessRole::Button);
    }
    static_cast<void>(director().getAccessibility().takeAnnouncements());
    tapNode(screen->getChildByName(DailyResultScreen::kShareButtonName));
    EXPECT_EQ(director().getAccessibility().takeAnnouncements(), std::vector<std::string>{"Copied"});
}

TEST_F(DailyResultScreenTest, ListsTheWordsFoundWithTheirMeaningsInTheDaysCategoryUnderTheRows) {
    // The day's category is TV SHOWS: two words it has meanings for, one it has none for.
    ASSERT_EQ(DailyPuzzle::forDate(kToday).category, "TV SHOWS");
    settings().setStringForKey(SettingsKeys::dailySavedFoundWordVector(kToday.text()),
                               R"([{"word":"GLEE","x":0,"y":0,"dir":"right"},)"
                               R"({"word":"CDROM","x":0,"y":1,"dir":"right"},)"
                               R"({"word":"FBI","x":0,"y":2,"dir":"right"}])");
    DailyResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    ResultWordList* list = screen->getWordList();
    ASSERT_NE(list, nullptr);
    const engine::AssetFiles resources(VT_RESOURCES_DIR);
    const WordMeanings meanings = WordMeanings::fromAssets(resources);
    std::vector<std::string> words;
    for (const ResultWordList::Entry& entry : list->getEntries()) {
        SCOPED_TRACE(entry.word);
        words.push_back(entry.word);
        const std::optional<std::string> meaning = meanings.meaningOf("TV SHOWS", entry.word);
        EXPECT_EQ(entry.lookup.status, meaning ? Glossary::Status::Found : Glossary::Status::NoMeaning);
        EXPECT_EQ(entry.lookup.meaning, meaning.value_or(""));
    }
    EXPECT_EQ(words, (std::vector<std::string>{"GLEE", "CDROM", "FBI"}));
    EXPECT_EQ(list->getEntries()[0].lookup.status, Glossary::Status::Found);
    EXPECT_EQ(list->getEntries()[1].lookup.status, Glossary::Status::NoMeaning);
    EXPECT_TRUE(shows(list, DailyResultScreen::kWordListHeading));
    // On a phone held upright it lies under the calendar button, above the banner.
    EXPECT_TRUE(list->isVisible());
    const engine::Node* calendar = screen->getChildByName(DailyResultScreen::kCalendarButtonName);
    ASSERT_NE(calendar, nullptr);
    EXPECT_LE(list->getBoundingBox().getMaxY(), calendar->getBoundingBox().getMinY());
    EXPECT_GT(list->getBoundingBox().size.height, ResultWordList::kLeastHeight - 1e-3f);
}

TEST_F(DailyResultScreenTest, APressThatLeavesTheShareButtonSharesNothing) {
    DailyResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    const engine::Vec2 share = centreOf(screen->getChildByName(DailyResultScreen::kShareButtonName));
    touch(engine::TouchPhase::Began, share);
    runFrames(1);
    touch(engine::TouchPhase::Moved, share + engine::Vec2{0.0f, 40.0f});
    runFrames(1);
    EXPECT_EQ(platform().shareState(), ShareState::Idle);
    touch(engine::TouchPhase::Ended, share + engine::Vec2{0.0f, 40.0f});
    runFrames(1);
    EXPECT_EQ(platform().clipboardText(), "");
    EXPECT_EQ(screen->shareStateText(), "");
}

TEST_F(DailyResultScreenTest, TheCalendarButtonAndTheBackKeyGoToTheCalendar) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "calendar button");
        DailyResultScreen* screen = openResult();
        ASSERT_NE(screen, nullptr);
        if (byKey) {
            pressBack();
        } else {
            tap(centreOf(screen->getChildByName(DailyResultScreen::kCalendarButtonName)));
        }
        runSeconds(0.6f);
        EXPECT_EQ(runningScreenClass(), "DailyCalendarScreen");
    }
}

} // namespace

namespace {

TEST_F(DailyResultScreenTest, ATurnKeepsWhatTheShareSaidAndEveryPartInside) {
    DailyResultScreen* screen = openResult();
    ASSERT_NE(screen, nullptr);
    tap(centreOf(screen->getChildByName(DailyResultScreen::kShareButtonName)));
    ASSERT_EQ(screen->shareStateText(), "Copied");
    setFrameSize({960.0f, 540.0f});
    EXPECT_EQ(screen->shareStateText(), "Copied");
    const engine::Rect visible{director().getVisibleOrigin(), director().getVisibleSize()};
    for (const auto& child : screen->getChildren()) {
        const engine::Rect box = child->getBoundingBox();
        EXPECT_TRUE(visible.containsPoint({box.getMidX(), box.getMidY()})) << child->getName() << child->getDumpText();
    }
    auto fresh = DailyResultScreen::create();
    ASSERT_NE(fresh, nullptr);
    for (const char* name : {DailyResultScreen::kShareButtonName, DailyResultScreen::kCalendarButtonName,
                             DailyResultScreen::kShareStateName}) {
        EXPECT_EQ(screen->getChildByName(name)->getPosition(), fresh->getChildByName(name)->getPosition()) << name;
    }
    // The share button still shares.
    platform().copyToClipboard("");
    tap(centreOf(screen->getChildByName(DailyResultScreen::kShareButtonName)));
    EXPECT_EQ(platform().clipboardText(), screen->shareText());
}

} // namespace
