// The meanings of found words on the game screen: a tap on a found band shows a card, the next
// touch only closes it, drags still drag, and the clock runs on.
#include "CalendarDate.hpp"
#include "DailyPuzzle.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenLayout.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "Glossary.hpp"
#include "MeaningCard.hpp"
#include "ScopedTempDirectory.hpp"
#include "ServiceInstance.hpp"
#include "SettingsKeys.hpp"
#include "ShoppingPopup.hpp"
#include "WordMeanings.hpp"
#include "WordSpan.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Touch.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Accessibility.hpp"
#include "engine/platform/Director.hpp"
#include "engine/platform/NullAudioEngine.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kCoins(SettingsKeys::kTotalCoins);
// Not an animal: the glossary has no meaning for it. It starts on CAT's first letter.
const WordObject kUpWord{"CBN", {0.0f, 0.0f}, "up"};

class GameSceneNewMeaningsTest : public GameTestFixture {
protected:
    GameSceneNewMeaningsTest() : GameTestFixture(VT_RESOURCES_DIR) {
        settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
        settings().setIntegerForKey(kCoins, 100);
    }

    // The animal puzzle with `found` found already and `remaining` still to find.
    GameSceneNew* start(const std::vector<WordObject>& remaining, const std::vector<WordObject>& found,
                        int secondsLeft = 120) {
        saveRecord(1, "Grid-5", animalGrid(), remaining, found, secondsLeft);
        return startGame();
    }

    void tapCell(const GameSceneNew* game, int x, int y) { tap(game->cellCentre(x, y)); }

    std::size_t playsOf(const std::string& file) {
        const auto& plays = audio().getPlays();
        return static_cast<std::size_t>(
            std::count_if(plays.begin(), plays.end(), [&file](const auto& play) { return play.file == file; }));
    }

    static std::string meaningOf(const std::string& word) {
        const engine::AssetFiles resources(VT_RESOURCES_DIR);
        return WordMeanings::fromAssets(resources).meaningOf("ANIMALS", word).value_or("");
    }

    // The room a card may take: the visible area above the banner strip.
    engine::Rect room() {
        const engine::Vec2 origin = director().getVisibleOrigin();
        const engine::Size size = director().getVisibleSize();
        return {{origin.x, origin.y + GameScreenLayout::kBottomMargin},
                {size.width, size.height - GameScreenLayout::kBottomMargin}};
    }

    static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.getMinX() >= outer.getMinX() - 1e-3f && inner.getMaxX() <= outer.getMaxX() + 1e-3f &&
               inner.getMinY() >= outer.getMinY() - 1e-3f && inner.getMaxY() <= outer.getMaxY() + 1e-3f;
    }
};

} // namespace

TEST_F(GameSceneNewMeaningsTest, ATapOnAFoundBandShowsItsMeaningNearItAndNothingElseHappens) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    audio().clear();
    tapCell(game, 1, 0);
    const MeaningCard* card = game->getMeaningCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getWord(), "CAT");
    EXPECT_EQ(card->getKind(), MeaningCard::Kind::Meaning);
    EXPECT_EQ(card->getBodyText(), meaningOf("CAT"));
    EXPECT_FALSE(card->getBodyText().empty());
    EXPECT_TRUE(inside(card->getBoundingBox(), room()));
    // Right above the band, which it leaves uncovered.
    const engine::Rect cat{{150.0f, 28.0f}, {108.0f, 36.0f}};
    EXPECT_NEAR(card->getBoundingBox().getMinY(), cat.getMaxY() + MeaningCard::kGap, 1e-3f);
    // A tap, not a move: no wrong-move sound, no band left, the puzzle as it was.
    EXPECT_EQ(playsOf("wrong.wav"), 0u);
    for (const engine::DrawNode* band : GameScreenNodes(*game).bands()) {
        EXPECT_TRUE(band->getPolygons().empty());
    }
    EXPECT_EQ(game->getPuzzle().remainingWords().size(), 1u);
    EXPECT_EQ(game->getPuzzle().foundWords().size(), 1u);
}

TEST_F(GameSceneNewMeaningsTest, ATapOffEveryFoundBandIsStillAMissAndShowsNoCard) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    audio().clear();
    tapCell(game, 3, 3);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    EXPECT_EQ(playsOf("wrong.wav"), 1u);
}

TEST_F(GameSceneNewMeaningsTest, ADragThatStartsOnAFoundBandStillDragsAndFinds) {
    // DOG stays to find, so the screen is not left for the result screen.
    GameSceneNew* game = start({kUpWord, animalWord("DOG")}, {animalWord("CAT")});
    // An animal grid is 5 x 5: cells of 36 points, a drag moves far past the slop.
    dragCells(game, {{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    ASSERT_EQ(game->getPuzzle().foundWords().size(), 2u);
    EXPECT_EQ(game->getPuzzle().foundWords().back().word, "CBN");
}

TEST_F(GameSceneNewMeaningsTest, AFingerThatWobblesWithinTheSlopIsStillATap) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    const engine::Vec2 centre = game->cellCentre(2, 0);
    touch(engine::TouchPhase::Began, centre);
    runFrames(1);
    touch(engine::TouchPhase::Moved, {centre.x + 5.0f, centre.y + 4.0f});
    runFrames(1);
    touch(engine::TouchPhase::Ended, {centre.x + 5.0f, centre.y + 4.0f});
    runFrames(1);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    // Past the slop it is a drag over one letter: a miss, no card.
    tapCell(game, 4, 4);
    touch(engine::TouchPhase::Began, centre);
    runFrames(1);
    touch(engine::TouchPhase::Moved, {centre.x + 12.0f, centre.y});
    runFrames(1);
    touch(engine::TouchPhase::Ended, {centre.x + 12.0f, centre.y});
    runFrames(1);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
}

TEST_F(GameSceneNewMeaningsTest, TheNextTouchOnlyClosesTheCardWhereverItLands) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    const GameScreenNodes nodes(*game);
    tapCell(game, 0, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    // On the hint button: closed, and no hint is bought.
    tapNode(nodes.hintButton());
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    EXPECT_EQ(settings().getIntegerForKey(kCoins, -1), 100);
    runSeconds(0.2f);
    EXPECT_EQ(nodes.hintTile(), nullptr);
    // On the band again: closed, not shown anew.
    tapCell(game, 0, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    tapCell(game, 0, 0);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    // A drag that begins while the card shows only closes it: nothing is selected or found.
    GameSceneNew* again = start({animalWord("DOG")}, {animalWord("CAT")});
    tapCell(again, 0, 0);
    ASSERT_NE(again->getMeaningCard(), nullptr);
    dragCells(again, {{4, 0}, {4, 1}, {4, 2}});
    EXPECT_EQ(again->getMeaningCard(), nullptr);
    EXPECT_EQ(again->getPuzzle().remainingWords().size(), 1u);
    // The next drag finds the word.
    dragCells(again, {{4, 0}, {4, 1}, {4, 2}});
    EXPECT_EQ(runningScreenClass(), "ResultScreen");
}

TEST_F(GameSceneNewMeaningsTest, TheClockRunsOnWhileTheCardShows) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")}, 100);
    runSeconds(1.0f);
    const std::string before = GameScreenNodes(*game).timer()->getString();
    tapCell(game, 0, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    runSeconds(3.0f);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_NE(GameScreenNodes(*game).timer()->getString(), before);
    EXPECT_EQ(game->getPuzzle().countdown().text(), "01 : 36");
}

TEST_F(GameSceneNewMeaningsTest, AWordWithoutAMeaningGetsABriefCardSayingSo) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT"), kUpWord});
    tapCell(game, 0, 2);
    const MeaningCard* card = game->getMeaningCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getKind(), MeaningCard::Kind::NoMeaning);
    EXPECT_EQ(card->getBodyText(), MeaningCard::kNoMeaningText);
    runSeconds(MeaningCard::kBriefSeconds - 0.1f);
    EXPECT_NE(game->getMeaningCard(), nullptr);
    runSeconds(0.2f);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    // A meaning stays until a touch.
    tapCell(game, 2, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    runSeconds(MeaningCard::kBriefSeconds + 1.0f);
    EXPECT_NE(game->getMeaningCard(), nullptr);
}

TEST_F(GameSceneNewMeaningsTest, WhereTwoFoundBandsCrossTheLastFoundTells) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("BEE"), animalWord("PEA")});
    tapCell(game, 2, 3);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getWord(), "PEA");
    tapCell(game, 4, 4);
    tapCell(game, 1, 2);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getWord(), "BEE");
}

TEST_F(GameSceneNewMeaningsTest, TheBackKeyClosesTheCardBeforeItLeaves) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    tapCell(game, 0, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    pressBack();
    runFrames(1);
    EXPECT_EQ(runningScreenClass(), "GameSceneNew");
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    pressBack();
    runFrames(1);
    EXPECT_EQ(runningScreenClass(), "LevelSelector");
}

TEST_F(GameSceneNewMeaningsTest, TheCardIsReadOutAndEnterClosesItMarkingNothing) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    engine::Accessibility& access = director().getAccessibility();
    static_cast<void>(access.takeAnnouncements());
    tapCell(game, 1, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    const std::string said = "CAT: " + meaningOf("CAT");
    EXPECT_EQ(access.takeAnnouncements(), std::vector<std::string>{said});
    ASSERT_NE(game->getMeaningCard()->getAccessInfo(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getAccessInfo()->name, said);

    for (const bool down : {true, false}) {
        director().getEventDispatcher().dispatchKey(engine::KeyCode::Enter, down);
    }
    runFrames(1);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    EXPECT_TRUE(access.takeAnnouncements().empty()) << "Enter only closed the card";
    // The next Enter marks the cursor's letter as ever.
    for (const bool down : {true, false}) {
        director().getEventDispatcher().dispatchKey(engine::KeyCode::Enter, down);
    }
    runFrames(1);
    const std::vector<std::string> marked = access.takeAnnouncements();
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NE(marked[0].find("marked"), std::string::npos);
}

TEST_F(GameSceneNewMeaningsTest, OutOfTimeAFoundBandStillTellsItsMeaning) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")}, 1);
    runSeconds(3.0f);
    ASSERT_TRUE(game->getPuzzle().countdown().timerUp());
    tapCell(game, 1, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getWord(), "CAT");
    // Off the bands a touch is refused as before.
    tapCell(game, 4, 4);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    tapCell(game, 4, 4);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
}

TEST_F(GameSceneNewMeaningsTest, WithTapToSelectOnALongPressShowsTheMeaningAndATapDoesNot) {
    settings().setBoolForKey(std::string(SettingsKeys::kOptionTapSelect), true);
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    tapCell(game, 1, 0);
    EXPECT_EQ(game->getMeaningCard(), nullptr);

    audio().clear();
    touch(engine::TouchPhase::Began, game->cellCentre(1, 0));
    runSeconds(0.4f);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    runSeconds(0.15f);
    // Shown while the finger stays down.
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getWord(), "CAT");
    touch(engine::TouchPhase::Ended, game->cellCentre(1, 0));
    runFrames(1);
    EXPECT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(playsOf("wrong.wav"), 0u);

    // A finger that moves off before the time is up makes no long press.
    tapCell(game, 4, 4);
    ASSERT_EQ(game->getMeaningCard(), nullptr);
    touch(engine::TouchPhase::Began, game->cellCentre(1, 0));
    runFrames(1);
    touch(engine::TouchPhase::Moved, game->cellCentre(2, 0));
    runSeconds(1.0f);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
    touch(engine::TouchPhase::Ended, game->cellCentre(2, 0));
    runFrames(1);
    EXPECT_EQ(game->getMeaningCard(), nullptr);
}

TEST_F(GameSceneNewMeaningsTest, BeforeTheGlossaryArrivesTheCardSaysSoAndAfterItTellsTheMeaning) {
    ScopedTempDirectory later;
    const engine::AssetFiles lateFiles(later.path());
    ServiceInstance<Glossary>::install(std::make_unique<Glossary>([&lateFiles] { return &lateFiles; }));
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    tapCell(game, 0, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getKind(), MeaningCard::Kind::NotArrived);
    EXPECT_TRUE(game->getMeaningCard()->isBrief());
    runSeconds(MeaningCard::kBriefSeconds + 0.1f);
    ASSERT_EQ(game->getMeaningCard(), nullptr);

    const engine::AssetFiles resources(VT_RESOURCES_DIR);
    later.writeFile(std::string(WordMeanings::kMeaningsFile),
                    resources.getStringFromFile(std::string(WordMeanings::kMeaningsFile)));
    tapCell(game, 0, 0);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getBodyText(), meaningOf("CAT"));
}

TEST_F(GameSceneNewMeaningsTest, TheCardStaysInsideTheVisibleAreaAfterTurns) {
    GameSceneNew* game = start({animalWord("DOG")}, {animalWord("CAT")});
    tapCell(game, 1, 0);
    const MeaningCard* card = game->getMeaningCard();
    ASSERT_NE(card, nullptr);
    const engine::Size turns[] = {{960.0f, 540.0f}, {1080.0f, 2400.0f}, {2400.0f, 1080.0f}, {540.0f, 960.0f}};
    for (const engine::Size frame : turns) {
        SCOPED_TRACE(testing::Message() << frame.width << "x" << frame.height);
        setFrameSize(frame);
        runFrames(1);
        ASSERT_EQ(game->getMeaningCard(), card);
        EXPECT_EQ(card->getBodyText(), meaningOf("CAT"));
        EXPECT_TRUE(inside(card->getBoundingBox(), room()));
        EXPECT_LE(card->getContentSize().width, room().size.width - 2.0f * MeaningCard::kMargin + 1e-3f);
    }
    // Back where it began, it lies where it first did: above CAT's band.
    EXPECT_NEAR(card->getBoundingBox().getMinY(), 64.0f + MeaningCard::kGap, 1e-3f);
}

TEST_F(GameSceneNewMeaningsTest, ADailyTellsTheMeaningFromTheDaysCategory) {
    // A day whose category is ANIMALS, while the menus' choice names another.
    CalendarDate date = *CalendarDate::parse("2027-01-01");
    while (DailyPuzzle::forDate(date).category != "ANIMALS") {
        date = date.plusDays(1);
    }
    settings().setStringForKey(std::string(SettingsKeys::kDailyDate), date.text());
    settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "FOOD");
    const engine::AssetFiles resources(VT_RESOURCES_DIR);
    const WordMeanings glossary = WordMeanings::fromAssets(resources);
    runScene(GameSceneNew::createDailyScene());
    GameSceneNew* game = runningGame();
    ASSERT_NE(game, nullptr);
    // A word that means something as an animal and nothing as a food.
    const std::vector<WordObject> words = game->getPuzzle().remainingWords();
    const auto animal = std::find_if(words.begin(), words.end(), [&glossary](const WordObject& word) {
        return glossary.meaningOf("ANIMALS", word.word) && !glossary.meaningOf("FOOD", word.word);
    });
    ASSERT_NE(animal, words.end());
    const std::optional<WordSpan> span = WordSpan::onPuzzle(*animal, game->getPuzzle().cellsPerSide());
    ASSERT_TRUE(span.has_value());
    dragCells(game, {{static_cast<float>(span->x), static_cast<float>(span->y)},
                     {static_cast<float>(span->lastX()), static_cast<float>(span->lastY())}});
    tapCell(game, span->x, span->y);
    ASSERT_NE(game->getMeaningCard(), nullptr);
    EXPECT_EQ(game->getMeaningCard()->getWord(), animal->word);
    EXPECT_EQ(game->getMeaningCard()->getBodyText(), glossary.meaningOf("ANIMALS", animal->word).value_or(""));
}
