#include "AppDelegate.hpp"
#include "GameSceneNew.hpp"
#include "GameScreenNodes.hpp"
#include "GameTestFixture.hpp"
#include "PuzzleRecord.hpp"
#include "SettingsKeys.hpp"
#include "engine/input/EventDispatcher.hpp"
#include "engine/platform/Director.hpp"
#include "engine/scene/DrawNode.hpp"
#include "engine/scene/Label.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/TransitionFade.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr float kR = 5.656854f;

class GameSceneNewCompletionTest : public GameTestFixture {
protected:
    GameSceneNewCompletionTest() : GameTestFixture(VT_RESOURCES_DIR) {}

    std::vector<WordObject> storedWords(const std::string& key) {
        return PuzzleRecord::parseWordVector(settings().getStringForKey(key, "<absent>"));
    }

    std::size_t playsOf(const std::string& file) {
        return static_cast<std::size_t>(std::count_if(audio().getPlays().begin(), audio().getPlays().end(),
                                                      [&](const auto& play) { return play.file == file; }));
    }

    // The axis-aligned bounds of a band node's one polygon.
    static engine::Rect bandBounds(const engine::DrawNode* node) {
        const std::vector<engine::Vec2>& points = node->getPolygons().front().points;
        float minX = points.front().x;
        float maxX = minX;
        float minY = points.front().y;
        float maxY = minY;
        for (const engine::Vec2 point : points) {
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
        return {{minX, minY}, {maxX - minX, maxY - minY}};
    }
};

void expectBounds(const engine::Rect& box, float minX, float maxX, float minY, float maxY) {
    EXPECT_NEAR(box.getMinX(), minX, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), maxX, 1e-3f);
    EXPECT_NEAR(box.getMinY(), minY, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), maxY, 1e-3f);
}

} // namespace

TEST_F(GameSceneNewCompletionTest, TheListSeparatesWordsByOneSpaceWithNoneBeforeTheFirst) {
    struct Case {
        std::vector<std::string> remaining;
        const char* shown;
        const char* afterCat; // once CAT is found, when it is in the list
    };
    // A leading space drew the list's first line off its middle.
    const Case cases[] = {
        {{"CAT", "DOG"}, "CAT DOG", "DOG"},
        {{"DOG", "CAT", "BEE"}, "DOG CAT BEE", "DOG BEE"},
        {{"CAT"}, "CAT", nullptr},
        {{"FOX"}, "FOX", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        std::vector<WordObject> words;
        for (const std::string& text : c.remaining) {
            words.push_back(animalWord(text));
        }
        saveRecord(3, "Grid-5", animalGrid(), words, {});
        GameSceneNew* game = startGame();
        const GameScreenNodes nodes(*game);
        EXPECT_EQ(nodes.wordList()->getString(), c.shown);
        if (c.afterCat != nullptr) {
            dragCells(game, {{0, 0}, {1, 0}, {2, 0}});
            EXPECT_EQ(nodes.wordList()->getString(), c.afterCat);
        }
    }
}

TEST_F(GameSceneNewCompletionTest, FindingTheLastWordStoresTheRecordBeforeTheResultScreen) {
    std::vector<WordObject> found = animalWords();
    const WordObject last = found.front();
    found.erase(found.begin());
    saveRecord(3, "Grid-5", animalGrid(), {last}, found, 65);
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    audio().clear();

    touch(engine::TouchPhase::Began, game->cellCentre(0, 0));
    touch(engine::TouchPhase::Moved, game->cellCentre(2, 0));
    touch(engine::TouchPhase::Ended, game->cellCentre(2, 0));
    // Stored at once; the result screen comes at the next frame.
    EXPECT_TRUE(game->getPuzzle().gameFinished());
    EXPECT_EQ(nodes.wordList()->getString(), "");
    EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedWordVector(3, "Grid-5"), "<absent>"), "");
    std::vector<WordObject> allFound = found;
    allFound.push_back(last);
    EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(3, "Grid-5")), allFound);
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedGridSize(3, "Grid-5"), -1), 6);
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 65);
    EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedGrid(3, "Grid-5"), ""),
              PuzzleRecord::getGridJsonString(animalGrid(), 6));
    EXPECT_EQ(playsOf("click.mp3"), 1u);
    EXPECT_EQ(runningScreenClass(), "GameSceneNew");
    runFrames(1);
    EXPECT_EQ(runningScreenClass(), "ResultScreen");
}

TEST_F(GameSceneNewCompletionTest, TheBackKeyStoresThePuzzleAsItStandsAndLeaves) {
    saveRecord(3, "Grid-5", animalGrid(), animalWords(), {}, 90);
    GameSceneNew* game = startGame();
    dragCells(game, {{4, 4}, {2, 4}});
    runSeconds(1.0f);
    // Mid-drag: the selection is not part of the record.
    touch(engine::TouchPhase::Began, game->cellCentre(0, 0));
    touch(engine::TouchPhase::Moved, game->cellCentre(1, 0));
    audio().clear();
    pressBack();
    EXPECT_EQ(playsOf("back.wav"), 1u);
    std::vector<WordObject> remaining = animalWords();
    remaining.erase(remaining.begin() + 3);
    EXPECT_EQ(storedWords(SettingsKeys::savedWordVector(3, "Grid-5")), remaining);
    EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(3, "Grid-5")),
              (std::vector<WordObject>{animalWord("FOX")}));
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 89);
    runFrames(1);
    EXPECT_EQ(runningScreenClass(), "LevelSelector");
}

TEST_F(GameSceneNewCompletionTest, EveryWordFoundIsStoredAtOnceAndAMissStoresNothing) {
    saveRecord(3, "Grid-5", animalGrid(), animalWords(), {}, 90);
    GameSceneNew* game = startGame();
    runSeconds(2.0f);
    dragCells(game, {{4, 4}, {2, 4}});
    std::vector<WordObject> remaining = animalWords();
    remaining.erase(remaining.begin() + 3);
    EXPECT_EQ(storedWords(SettingsKeys::savedWordVector(3, "Grid-5")), remaining);
    EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(3, "Grid-5")),
              (std::vector<WordObject>{animalWord("FOX")}));
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 88);

    runSeconds(1.0f);
    dragCells(game, {{0, 0}, {0, 2}});
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 88);
    dragCells(game, {{0, 4}, {0, 2}});
    remaining.erase(remaining.begin() + 3);
    EXPECT_EQ(storedWords(SettingsKeys::savedWordVector(3, "Grid-5")), remaining);
    EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(3, "Grid-5")),
              (std::vector<WordObject>{animalWord("FOX"), animalWord("HEN")}));
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 87);
}

TEST_F(GameSceneNewCompletionTest, GoingToTheBackgroundStoresThePuzzleWithItsClock) {
    saveRecord(3, "Grid-5", animalGrid(), animalWords(), {}, 90);
    GameSceneNew* game = startGame();
    runSeconds(3.0f);
    // Mid-drag: the selection is not part of the record.
    touch(engine::TouchPhase::Began, game->cellCentre(4, 4));
    touch(engine::TouchPhase::Moved, game->cellCentre(2, 4));
    AppDelegate app;
    app.applicationDidEnterBackground();
    EXPECT_TRUE(director().isAnimationStopped());
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 87);
    EXPECT_EQ(storedWords(SettingsKeys::savedWordVector(3, "Grid-5")), animalWords());
    EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(3, "Grid-5")), std::vector<WordObject>{});
    app.applicationWillEnterForeground();

    // Once the screen is left, the next screen has nothing of it to store.
    pressBack();
    runFrames(1);
    ASSERT_EQ(runningScreenClass(), "LevelSelector");
    settings().setIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), 5);
    app.applicationDidEnterBackground();
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 5);
}

TEST_F(GameSceneNewCompletionTest, SavedWordsOffTheGridGetNoBandAndNoHintTileAndThePuzzlePlaysOn) {
    // Positions as a record edited outside the game may hold them.
    const WordObject farRight{"DOG", {2147483647.0f, 0.0f}, "up"};
    const WordObject farDown{"HEN", {0.0f, -2147483647.0f}, "down"};
    const WordObject pastTheEdge{"FOX", {1.0f, 4.0f}, "left"};
    const WordObject farFirst{"BEE", {2147483647.0f, 2147483647.0f}, "right_up"};
    saveRecord(3, "Grid-5", animalGrid(), {farFirst, animalWord("CAT")},
               {farRight, farDown, pastTheEdge, animalWord("PEA")});
    settings().setIntegerForKey(std::string(SettingsKeys::kTotalCoins), 100);
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    ASSERT_TRUE(game->getPuzzle().puzzleRestored());
    // Only PEA has a band: from (1, 4) to (3, 2) by the diagonal-right rule, 36-point cells.
    ASSERT_EQ(nodes.restoredBands().size(), 1u);
    expectBounds(bandBounds(nodes.restoredBands().front()), 186.0f, 294.0f, 100.0f, 208.0f);

    // The hint word lies off the grid: no tile.
    ASSERT_EQ(game->getPuzzle().hintWordObject(), farFirst);
    tapNode(nodes.hintButton());
    runSeconds(0.2f);
    EXPECT_EQ(nodes.hintTile(), nullptr);
    EXPECT_EQ(game->getPuzzle().hintWordObjectIndex(), 0);

    dragCells(game, {{0, 0}, {2, 0}});
    EXPECT_EQ(game->getPuzzle().remainingWords(), (std::vector<WordObject>{farFirst}));
    EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(3, "Grid-5")).back(), animalWord("CAT"));
}

TEST_F(GameSceneNewCompletionTest, OtherKeysLeaveTheScreenAlone) {
    saveRecord(3, "Grid-5", animalGrid(), animalWords(), {});
    GameSceneNew* game = startGame();
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Other, true);
    director().getEventDispatcher().dispatchKey(engine::KeyCode::Other, false);
    runFrames(2);
    EXPECT_EQ(runningGame(), game);
    EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedTime(3, "Grid-5"), -1), 120);
}

TEST_F(GameSceneNewCompletionTest, ARestoredPuzzleShowsEarlierFindsInTurquoiseAndNewOnesInRed) {
    const WordObject left{formulaWord(5, 3, -1, 0, 4), {5.0f, 3.0f}, "left"};
    const WordObject rightUp{formulaWord(1, 1, 1, 1, 3), {1.0f, 1.0f}, "right_up"};
    const WordObject down{formulaWord(8, 8, 0, -1, 3), {8.0f, 8.0f}, "down"};
    const WordObject rightDown{formulaWord(5, 9, 1, -1, 3), {5.0f, 9.0f}, "right_down"};
    const WordObject toFind{formulaWord(0, 9, 1, 0, 5), {0.0f, 9.0f}, "right"};
    const WordObject another{formulaWord(9, 0, 0, 1, 5), {9.0f, 0.0f}, "up"};
    saveRecord(2, "Grid-10", formulaGrid(10), {toFind, another}, {left, rightUp, down, rightDown});
    GameSceneNew* game = startGame();
    const GameScreenNodes nodes(*game);
    ASSERT_TRUE(game->getPuzzle().puzzleRestored());
    EXPECT_EQ(game->getPuzzle().foundWords().size(), 4u);

    const std::vector<engine::DrawNode*> bands = nodes.restoredBands();
    ASSERT_EQ(bands.size(), 4u);
    for (const engine::DrawNode* band : bands) {
        ASSERT_EQ(band->getPolygons().size(), 1u);
        EXPECT_EQ(band->getPolygons().front().fill,
                  (engine::Color4F{22.0f / 255.0f, 246.0f / 255.0f, 222.0f / 255.0f, 0.5f}));
        EXPECT_EQ(band->getLines().front().color, (engine::Color4F{0.65f, 0.65f, 0.65f, 1.0f}));
    }
    // "left" from (5, 3) to (2, 3) by the horizontal rule; "right_up" from (1, 1) to (3, 3) by the
    // diagonal-left rule; "down" from (8, 8) to (8, 6); "right_down" from (5, 9) to (7, 7).
    expectBounds(bandBounds(bands[0]), 191.0f, 253.0f, 91.0f - kR, 91.0f + kR);
    expectBounds(bandBounds(bands[1]), 169.0f, 221.0f, 47.0f, 99.0f);
    expectBounds(bandBounds(bands[2]), 303.0f - kR, 303.0f + kR, 141.0f, 185.0f);
    expectBounds(bandBounds(bands[3]), 241.0f, 293.0f, 155.0f, 207.0f);

    // No drag clears them; a new find is red.
    EXPECT_TRUE(nodes.bands().empty());
    dragCells(game, {{0, 9}, {4, 9}});
    dragCells(game, {{0, 0}, {1, 1}});
    ASSERT_EQ(nodes.bands().size(), 2u);
    EXPECT_EQ(nodes.bands()[0]->getPolygons().front().fill, (engine::Color4F{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_EQ(game->getPuzzle().foundWords().back(), toFind);
    EXPECT_EQ(nodes.restoredBands(), bands);
    for (const engine::DrawNode* band : bands) {
        EXPECT_EQ(band->getPolygons().size(), 1u);
    }
}

TEST_F(GameSceneNewCompletionTest, APuzzleWithNoWordsCompletesAsSoonAsTheScreenIsOn) {
    struct Case {
        const char* name;
        bool throughFade;
    };
    for (const Case& c : {Case{"run at once", false}, Case{"faded in", true}}) {
        SCOPED_TRACE(c.name);
        settings().clear();
        settings().setIntegerForKey(std::string(SettingsKeys::kGridSize), 8);
        settings().setStringForKey(std::string(SettingsKeys::kLevelCategory), "NO SUCH CATEGORY");
        std::unique_ptr<engine::Scene> scene = GameSceneNew::createScene();
        const GameSceneNew* game = findChild<GameSceneNew>(scene.get());
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->getPuzzle().remainingWords().empty());
        EXPECT_TRUE(game->getPuzzle().gameFinished());
        EXPECT_EQ(game->getPuzzle().hintWordObjectIndex(), -1);
        EXPECT_FALSE(game->getPuzzle().hintWordObject().has_value());
        // Stored during the set-up: nothing found, nothing left, the random letters.
        EXPECT_EQ(settings().getIntegerForKey(SettingsKeys::savedGridSize(1, "Grid-5"), -1), 8);
        EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedWordVector(1, "Grid-5"), "<absent>"), "");
        EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedFoundWordVector(1, "Grid-5"), "<absent>"), "");
        EXPECT_NE(settings().getStringForKey(SettingsKeys::savedGrid(1, "Grid-5"), ""), "");

        if (director().getRunningScene() == nullptr) {
            runScene(engine::Scene::create());
        }
        if (c.throughFade) {
            director().replaceScene(engine::TransitionFade::create(0.5f, std::move(scene)));
            runSeconds(0.4f);
            EXPECT_EQ(runningScreenClass(), "GameSceneNew");
            runSeconds(0.2f);
        } else {
            director().replaceScene(std::move(scene));
            runFrames(2);
        }
        EXPECT_EQ(runningScreenClass(), "ResultScreen");
    }
}

TEST_F(GameSceneNewCompletionTest, AFinishedGridIsPlayedAgainAsANewPuzzleWithAFullClock) {
    struct Case {
        const char* mode;
        int cells;
        int secondsLeftAtTheEnd; // as the level selection screen copies it for the grid
        int fullMinutes;
        const char* clock;
    };
    const Case cases[] = {
        {"Grid-5", 5, 45, 2, "02 : 00"},
        {"Grid-5", 5, 119, 2, "02 : 00"},
        {"Grid-8", 8, 3, 3, "03 : 00"},
        {"Grid-12", 12, 200, 4, "04 : 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " left at " + std::to_string(c.secondsLeftAtTheEnd));
        settings().clear();
        // Every word found: the record a finished grid leaves.
        const LetterGrid saved = c.cells == 5 ? animalGrid() : formulaGrid(c.cells);
        const std::vector<WordObject> found =
            c.cells == 5 ? animalWords() : std::vector<WordObject>{{formulaWord(0, 0, 1, 0, 4), {0.0f, 0.0f}, "right"}};
        saveRecord(4, c.mode, saved, {}, found, c.secondsLeftAtTheEnd);
        settings().setIntegerForKey(std::string(SettingsKeys::kCurrentLevelMaxTime), c.fullMinutes);
        const std::string storedFound = settings().getStringForKey(SettingsKeys::savedFoundWordVector(4, c.mode), "");

        GameSceneNew* game = startGame();
        ASSERT_NE(game, nullptr);
        runFrames(2);
        // A new puzzle of the grid, not the result screen again.
        ASSERT_EQ(runningGame(), game);
        const Puzzle& puzzle = game->getPuzzle();
        const GameScreenNodes nodes(*game);
        EXPECT_FALSE(puzzle.puzzleRestored());
        EXPECT_FALSE(puzzle.gameFinished());
        EXPECT_FALSE(puzzle.remainingWords().empty());
        EXPECT_TRUE(puzzle.foundWords().empty());
        EXPECT_TRUE(nodes.restoredBands().empty());
        EXPECT_EQ(puzzle.gridRow(), c.cells + 1);
        EXPECT_NE(puzzle.letterGrid(), saved);
        EXPECT_EQ(nodes.timer()->getString(), c.clock);

        // The finished record stays until the new puzzle is stored.
        EXPECT_EQ(settings().getStringForKey(SettingsKeys::savedFoundWordVector(4, c.mode), ""), storedFound);
        const std::vector<WordObject> remaining = puzzle.remainingWords();
        pressBack();
        EXPECT_EQ(storedWords(SettingsKeys::savedWordVector(4, c.mode)), remaining);
        EXPECT_EQ(storedWords(SettingsKeys::savedFoundWordVector(4, c.mode)), std::vector<WordObject>{});
        runFrames(1);
    }
}
