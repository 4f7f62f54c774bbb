// The game screen playing the puzzle of the day, and what every puzzle counts into the
// statistics: the day's letters, its own record and keys, the clock of its size, the way back to
// the calendar, and at the finish its own result, its record of time and hints, and the streak.
#include "DailyPuzzle.hpp"
#include "DailyRecord.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "PlayerStats.hpp"
#include "Puzzle.hpp"
#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "Today.hpp"
#include "Wallet.hpp"
#include "WordListReader.hpp"
#include "WordSpan.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

class GameSceneNewDailyTest : public GameTestFixture {
protected:
    GameSceneNewDailyTest() : GameTestFixture(VT_RESOURCES_DIR) {}

    GameSceneNew* startDaily(CalendarDate date) {
        settings().setStringForKey(std::string(SettingsKeys::kDailyDate), date.text());
        std::unique_ptr<engine::Scene> scene = GameSceneNew::createDailyScene();
        GameSceneNew* game = findChild<GameSceneNew>(scene.get());
        if (director().getRunningScene() == nullptr) {
            runScene(std::move(scene));
        } else {
            director().replaceScene(std::move(scene));
            runFrames(1);
        }
        return game;
    }

    // The puzzle of `date` as the daily generator makes it.
    static Puzzle expectedDaily(CalendarDate date) {
        const DailyPuzzle::Choice choice = DailyPuzzle::forDate(date);
        WordTable table;
        WordListReader::readFromJson(engine::AssetFiles(VT_RESOURCES_DIR), std::string(WordListReader::kWordListFile),
                                     choice.category, table);
        Puzzle puzzle(choice.cellsPerSide + 1);
        DailyPuzzle::generate(choice, table, puzzle);
        return puzzle;
    }

    // Drags across `word` from its first letter to its last.
    void find(GameSceneNew* game, const WordObject& word) {
        const std::optional<WordSpan> span = WordSpan::onPuzzle(word, game->getPuzzle().cellsPerSide());
        ASSERT_TRUE(span.has_value()) << word.word;
        dragCells(game, {{static_cast<float>(span->x), static_cast<float>(span->y)},
                         {static_cast<float>(span->lastX()), static_cast<float>(span->lastY())}});
    }

    void findAll(GameSceneNew* game) {
        const std::vector<WordObject> words = game->getPuzzle().remainingWords();
        for (const WordObject& word : words) {
            find(game, word);
        }
    }

    int stat(std::string_view key) { return settings().getIntegerForKey(std::string(key), 0); }

    bool hasKeyStartingWith(const std::string& prefix) {
        for (const auto& entry : settings().allEntries()) {
            if (entry.key.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GameSceneNewDailyTest, PlaysTheDaysOwnPuzzleWithTheClockOfItsSize) {
    struct Case {
        CalendarDate date;
        int cells;
        float minutes;
    };
    // A Monday's 8 x 8 and a Friday's 12 x 12: three and four minutes.
    const Case cases[] = {{{2027, 1, 4}, 8, 3.0f}, {{2027, 1, 1}, 12, 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.text());
        // Whatever the menus chose last stays out of it.
        settings().setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-5");
        settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), 6);
        settings().setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), 17);
        GameSceneNew* game = startDaily(c.date);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->getPuzzleKind(), GameSceneNew::PuzzleKind::Daily);
        EXPECT_EQ(game->getDailyDate(), c.date);
        const Puzzle expected = expectedDaily(c.date);
        EXPECT_EQ(game->getPuzzle().cellsPerSide(), c.cells);
        EXPECT_EQ(game->getPuzzle().letterGrid(), expected.letterGrid());
        ASSERT_EQ(game->getPuzzle().remainingWords().size(), expected.remainingWords().size());
        EXPECT_EQ(game->getPuzzle().countdown().timerMinutes(), c.minutes);
        EXPECT_EQ(game->getPuzzle().countdown().timerSeconds(), 0.0f);
        EXPECT_FALSE(game->getPuzzle().puzzleRestored());
    }
}

TEST_F(GameSceneNewDailyTest, KeepsItsRecordUnderItsDaysKeysAndTheBackKeyGoesToTheCalendar) {
    const CalendarDate date{2027, 1, 4};
    GameSceneNew* game = startDaily(date);
    const WordObject first = game->getPuzzle().remainingWords().front();
    find(game, first);
    runSeconds(5.0f);
    pressBack();
    runFrames(1);
    EXPECT_EQ(runningScreenClass(), "DailyCalendarScreen");
    const std::string day = date.text();
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::dailySavedGridSize(day), -1), 9);
    const std::vector<WordObject> found =
        PuzzleRecord::parseWordVector(settings().getStringForKey(SettingsKeys::dailySavedFoundWordVector(day), ""));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front().word, first.word);
    const int secondsLeft = settings().getIntegerForKey(SettingsKeys::dailySavedTime(day), 0);
    EXPECT_GE(secondsLeft, 170);
    EXPECT_LE(secondsLeft, 176);
    // Not a category's record, and the menus' choice untouched.
    EXPECT_FALSE(hasKeyStartingWith("Level-"));
    EXPECT_FALSE(DailyRecord::isComplete(settings(), date));

    // Coming back restores it, clock and all, under the same keys.
    game = startDaily(date);
    EXPECT_TRUE(game->getPuzzle().puzzleRestored());
    EXPECT_EQ(game->getPuzzle().foundWords().size(), 1u);
    EXPECT_EQ(game->getPuzzle().letterGrid(), expectedDaily(date).letterGrid());
    const int left = static_cast<int>(game->getPuzzle().countdown().timerMinutes()) * 60 +
                     static_cast<int>(game->getPuzzle().countdown().timerSeconds());
    EXPECT_EQ(left, secondsLeft);
}

TEST_F(GameSceneNewDailyTest, APaidRestartBringsTheSameDayBackWithAFullClock) {
    const CalendarDate date{2027, 1, 4};
    Wallet::getInstance()->setBalance(100);
    GameSceneNew* game = startDaily(date);
    find(game, game->getPuzzle().remainingWords().front());
    runSeconds(3.0f);
    tapNode(GameScreenNodes(*game).restartButton());
    runSeconds(0.6f);
    GameSceneNew* restarted = runningGame();
    ASSERT_NE(restarted, nullptr);
    ASSERT_NE(restarted, game);
    EXPECT_EQ(restarted->getPuzzleKind(), GameSceneNew::PuzzleKind::Daily);
    EXPECT_EQ(restarted->getPuzzle().letterGrid(), expectedDaily(date).letterGrid());
    EXPECT_TRUE(restarted->getPuzzle().foundWords().empty());
    EXPECT_EQ(restarted->getPuzzle().countdown().timerMinutes(), 3.0f);
    EXPECT_EQ(Wallet::getInstance()->balance(), 50);
}

TEST_F(GameSceneNewDailyTest, FinishingTodaysPuzzleKeepsTheStreakAndShowsItsOwnResult) {
    // Yesterday was kept: today makes two.
    PlayerStats::recordDailyFinished(settings(), kToday.plusDays(-1), kToday.plusDays(-1));
    Wallet::getInstance()->setBalance(100);
    GameSceneNew* game = startDaily(kToday);
    const std::size_t words = game->getPuzzle().remainingWords().size();
    const std::string hinted = game->getPuzzle().remainingWords().front().word;
    tapNode(GameScreenNodes(*game).hintButton());
    runSeconds(1.0f);
    runSeconds(41.0f);
    findAll(game);
    runFrames(2);
    EXPECT_EQ(runningScreenClass(), "DailyResultScreen");

    const DailyRecord record = DailyRecord::read(settings(), kToday);
    EXPECT_TRUE(record.complete);
    EXPECT_TRUE(record.onTheDay);
    EXPECT_EQ(record.hints, 1);
    EXPECT_EQ(record.hintedWords, (std::vector<std::string>{hinted}));
    EXPECT_GE(record.seconds, 42);
    EXPECT_LE(record.seconds, 44);
    EXPECT_EQ(record.foundWords.size(), words);
    EXPECT_EQ(PlayerStats::currentStreak(settings(), kToday), 2);
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesFinished), 1);
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesPlayed), 1);
    EXPECT_EQ(stat(SettingsKeys::kStatsWordsFound), static_cast<int>(words));
    EXPECT_EQ(stat(SettingsKeys::kStatsHintsUsed), 1);
    // 2027-01-20 is a Wednesday: 10 x 10.
    EXPECT_EQ(stat(SettingsKeys::statsGridFinished(10)), 1);
    EXPECT_EQ(stat(SettingsKeys::statsGridBestSeconds(10)), record.seconds);
    EXPECT_FALSE(hasKeyStartingWith("Level-"));
    const auto& plays = audio().getPlays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& play) { return play.file == "win.ogg"; }));
}

TEST_F(GameSceneNewDailyTest, ADayCaughtUpLaterIsFinishedButKeepsNoStreak) {
    const CalendarDate missed = kToday.plusDays(-3);
    GameSceneNew* game = startDaily(missed);
    findAll(game);
    runFrames(2);
    EXPECT_EQ(runningScreenClass(), "DailyResultScreen");
    const DailyRecord record = DailyRecord::read(settings(), missed);
    EXPECT_TRUE(record.complete);
    EXPECT_FALSE(record.onTheDay);
    EXPECT_EQ(PlayerStats::currentStreak(settings(), kToday), 0);
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesFinished), 1);

    // Opening the finished day again counts nothing twice and shows its result once more.
    startDaily(missed);
    runFrames(2);
    EXPECT_EQ(runningScreenClass(), "DailyResultScreen");
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesFinished), 1);
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesPlayed), 1);
}

TEST_F(GameSceneNewDailyTest, ACategorysPuzzleCountsItsStartWordsAndFinishTime) {
    settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
    settings().setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 1);
    settings().setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-5");
    settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), 6);
    settings().setIntegerForKey(std::string(SettingsKeys::kCurrentLevelMaxTime), 2);
    GameSceneNew* game = startGame();
    // A new puzzle counts as played with its first record, not before.
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesPlayed), 0);
    const std::size_t words = game->getPuzzle().remainingWords().size();
    ASSERT_GE(words, 2u);
    runSeconds(20.0f);
    find(game, game->getPuzzle().remainingWords().front());
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesPlayed), 1);
    EXPECT_EQ(stat(SettingsKeys::kStatsWordsFound), 1);
    runSeconds(10.0f);
    findAll(game);
    runFrames(2);
    EXPECT_EQ(runningScreenClass(), "ResultScreen");
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesPlayed), 1);
    EXPECT_EQ(stat(SettingsKeys::kStatsPuzzlesFinished), 1);
    EXPECT_EQ(stat(SettingsKeys::kStatsWordsFound), static_cast<int>(words));
    EXPECT_EQ(stat(SettingsKeys::statsGridFinished(5)), 1);
    const int best = stat(SettingsKeys::statsGridBestSeconds(5));
    EXPECT_GE(best, 30);
    EXPECT_LE(best, 32);
    // A category's finish keeps no daily streak and writes no daily key.
    EXPECT_FALSE(hasKeyStartingWith("Daily-"));
    EXPECT_EQ(PlayerStats::currentStreak(settings(), kToday), 0);
}

} // namespace
