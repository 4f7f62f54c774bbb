#include "PuzzleRecord.hpp"

#include "RecordingSettingsStore.hpp"
#include "SettingsKeys.hpp"
#include "engine/platform/MemorySettingsStore.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A 5 x 5 puzzle whose letters spell the alphabet column by column, in a 6 x 6 table.
LetterGrid alphabetGrid() {
    LetterGrid grid = makeEmptyLetterGrid(6);
    for (std::size_t x = 0; x < 5; ++x) {
        for (std::size_t y = 0; y < 5; ++y) {
            grid[x][y] = std::string(1, static_cast<char>('A' + x * 5 + y));
        }
    }
    return grid;
}

const std::string kAlphabetGridText = R"([["A","B","C","D","E"],["F","G","H","I","J"],["K","L","M","N","O"],)"
                                      R"(["P","Q","R","S","T"],["U","V","W","X","Y"]])";

class PuzzleRecordTest : public ::testing::Test {
protected:
    void save(const std::vector<WordObject>& remaining, const std::vector<WordObject>& foundSoFar, float minutes = 1.0f,
              float seconds = 5.0f) {
        PuzzleRecord::writePuzzleDataToSettingsStore(store, 3, "Grid-5", 6, minutes, seconds, remaining, foundSoFar,
                                                     alphabetGrid());
    }

    bool restore() { return PuzzleRecord::readPuzzleDataFromJson(store, 3, "Grid-5", grid, loaded, found); }

    void storeRecord(const std::string& words, const std::string& foundWords, const std::string& gridText) {
        store.setStringForKey(SettingsKeys::savedWordVector(3, "Grid-5"), words);
        store.setStringForKey(SettingsKeys::savedFoundWordVector(3, "Grid-5"), foundWords);
        store.setStringForKey(SettingsKeys::savedGrid(3, "Grid-5"), gridText);
    }

    void expectNothingRestored() {
        EXPECT_EQ(grid, makeEmptyLetterGrid(6));
        EXPECT_TRUE(loaded.empty());
        EXPECT_TRUE(found.empty());
    }

    engine::MemorySettingsStore store;
    LetterGrid grid = makeEmptyLetterGrid(6);
    std::vector<WordObject> loaded;
    std::vector<WordObject> found;
};

} // namespace

TEST(PuzzleRecord, WordListTextIsCompactJson) {
    EXPECT_EQ(PuzzleRecord::getWordVectorJsonString({{"CAT", {0.0f, 2.0f}, "right"}}),
              R"([{"word":"CAT","x":0,"y":2,"dir":"right"}])");
    EXPECT_EQ(PuzzleRecord::getWordVectorJsonString({}), "");
    EXPECT_EQ(
        PuzzleRecord::getWordVectorJsonString({{"CAT", {0.0f, 2.0f}, "right"}, {"DOG", {4.0f, 4.0f}, "left_down"}}),
        R"([{"word":"CAT","x":0,"y":2,"dir":"right"},{"word":"DOG","x":4,"y":4,"dir":"left_down"}])");
    // Standard escapes; positions truncate toward zero.
    EXPECT_EQ(PuzzleRecord::getWordVectorJsonString({{"A\"B\\C\n", {3.9f, -0.5f}, "up"}}),
              R"([{"word":"A\"B\\C\n","x":3,"y":0,"dir":"up"}])");
}

TEST(PuzzleRecord, GridTextHoldsThePuzzleCellsOnly) {
    EXPECT_EQ(PuzzleRecord::getGridJsonString(alphabetGrid(), 6), kAlphabetGridText);
    // Cells the table lacks are written empty rather than read out of bounds.
    EXPECT_EQ(PuzzleRecord::getGridJsonString(LetterGrid{{"A"}}, 3), R"([["A",""],["",""]])");
}

TEST_F(PuzzleRecordTest, WritesTheFiveKeysOfItsCategoryAndMode) {
    save({{"CAT", {0.0f, 2.0f}, "right"}}, {});
    EXPECT_EQ(store.getIntegerForKey("Level-3-Grid-5-grid_size", -1), 6);
    EXPECT_EQ(store.getIntegerForKey("Level-3-Grid-5-time", -1), 65);
    EXPECT_EQ(store.getStringForKey("Level-3-Grid-5-word_vector", "?"),
              R"([{"word":"CAT","x":0,"y":2,"dir":"right"}])");
    EXPECT_EQ(store.getStringForKey("Level-3-Grid-5-found_word_vector", "?"), "");
    EXPECT_EQ(store.getStringForKey("Level-3-Grid-5-grid", "?"), kAlphabetGridText);
    EXPECT_EQ(store.allEntries().size(), 5U);
}

TEST(PuzzleRecord, TheFiveKeysAreWrittenInOrderAsOneBatch) {
    RecordingSettingsStore recorder;
    PuzzleRecord::writePuzzleDataToSettingsStore(recorder, 3, "Grid-5", 6, 1.0f, 5.0f, {}, {}, alphabetGrid());
    const std::vector<std::string> keys{"Level-3-Grid-5-grid_size", "Level-3-Grid-5-time", "Level-3-Grid-5-word_vector",
                                        "Level-3-Grid-5-found_word_vector", "Level-3-Grid-5-grid"};
    EXPECT_EQ(recorder.getWrites(), keys);
    EXPECT_EQ(recorder.getBatches(), (std::vector<std::vector<std::string>>{keys}));
    EXPECT_FALSE(recorder.isInBatch());
}

TEST_F(PuzzleRecordTest, TimeIsTruncatedSecondsLeft) {
    struct Case {
        float minutes;
        float seconds;
        int stored;
    };
    const Case cases[] = {{1.0f, 5.0f, 65}, {0.0f, 0.0f, 0}, {0.0f, 60.0f, 60}, {2.0f, 59.9f, 179}, {4.0f, 0.0f, 240}};
    for (const Case& c : cases) {
        save({}, {}, c.minutes, c.seconds);
        EXPECT_EQ(store.getIntegerForKey("Level-3-Grid-5-time", -1), c.stored);
    }
}

TEST_F(PuzzleRecordTest, RoundTripRestoresWordsCellsAndOrder) {
    const std::vector<WordObject> remaining{
        {"CAT", {0.0f, 2.0f}, "right"}, {"DOG", {4.0f, 0.0f}, "up"}, {"EMU", {4.0f, 4.0f}, "left_down"}};
    const std::vector<WordObject> foundBefore{{"OWL", {2.0f, 2.0f}, "right_up"}, {"ELK", {0.0f, 4.0f}, "down"}};
    save(remaining, foundBefore);
    ASSERT_TRUE(restore());
    EXPECT_EQ(loaded, remaining);
    EXPECT_EQ(found, foundBefore);
    EXPECT_EQ(grid, alphabetGrid());
}

TEST_F(PuzzleRecordTest, FinishedRecordRestoresWithNothingLeft) {
    save({}, {{"CAT", {0.0f, 2.0f}, "right"}});
    ASSERT_TRUE(restore());
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(found.size(), 1U);
    EXPECT_EQ(grid, alphabetGrid());
}

TEST_F(PuzzleRecordTest, RecordsOfOtherModesAndCategoriesAreIndependent) {
    LetterGrid sixBySix = makeEmptyLetterGrid(7);
    for (auto& column : sixBySix) {
        std::fill(column.begin(), column.end() - 1, "Z");
    }
    sixBySix.back().assign(7, "");
    const std::vector<WordObject> sixWords{{"ZZZ", {0.0f, 0.0f}, "up"}};
    PuzzleRecord::writePuzzleDataToSettingsStore(store, 3, "Grid-6", 7, 3.0f, 0.0f, sixWords, {}, sixBySix);
    const std::vector<engine::SettingsEntry> before = store.allEntries();

    save({{"CAT", {0.0f, 2.0f}, "right"}}, {});
    EXPECT_FALSE(PuzzleRecord::readPuzzleDataFromJson(store, 4, "Grid-5", grid, loaded, found));
    expectNothingRestored();

    LetterGrid restoredSix = makeEmptyLetterGrid(7);
    ASSERT_TRUE(PuzzleRecord::readPuzzleDataFromJson(store, 3, "Grid-6", restoredSix, loaded, found));
    EXPECT_EQ(restoredSix, sixBySix);
    EXPECT_EQ(loaded, sixWords);
    EXPECT_EQ(store.getIntegerForKey("Level-3-Grid-6-time", 0), 180);
    EXPECT_EQ(store.allEntries().size(), before.size() + 5U);
}

TEST_F(PuzzleRecordTest, GridThatDoesNotFillThePuzzleCountsAsNoSavedGrid) {
    const std::string words = R"([{"word":"CAT","x":0,"y":2,"dir":"right"}])";
    const std::string row = R"(["A","B","C","D","E"])";
    const std::string cases[] = {
        "",
        "not json",
        R"([["A","B","C","D","E"],)",
        R"({"grid":[]})",
        "[]",
        "[" + row + "," + row + "," + row + "," + row + "]",                         // four columns
        "[" + row + "," + row + "," + row + "," + row + "," + row + "," + row + "]", // six columns
        "[" + row + "," + row + "," + row + "," + row + R"(,["A","B","C","D"]])",    // a short column
        "[" + row + "," + row + "," + row + "," + row + R"(,["A","B","C","D","E","F"]])",
        "[" + row + "," + row + "," + row + "," + row + R"(,["A","B","C","D","EF"]])", // two letters
        "[" + row + "," + row + "," + row + "," + row + R"(,["A","B","C","D",""]])",   // an empty cell
        "[" + row + "," + row + "," + row + "," + row + R"(,["A","B","C","D",5]])",    // not a string
        "[" + row + "," + row + "," + row + "," + row + R"(,"ABCDE"])",                // not an array
    };
    for (const std::string& gridText : cases) {
        SCOPED_TRACE(gridText);
        storeRecord(words, words, gridText);
        EXPECT_FALSE(restore());
        expectNothingRestored();
    }
}

TEST_F(PuzzleRecordTest, MalformedListElementsAreSkipped) {
    const std::string words = R"([1,"CAT",null,[],{"word":"CAT"},{"word":"DOG","x":1,"y":2,"dir":"up"},)"
                              R"({"word":5,"x":1,"y":2,"dir":"up"},{"word":"EEL","x":1.5,"y":2,"dir":"up"},)"
                              R"({"word":"EMU","x":"1","y":2,"dir":"up"},{"word":"ELK","x":1,"y":2,"dir":7},)"
                              R"({"dir":"down","y":0,"x":3,"word":"OWL","extra":true}])";
    storeRecord(words, "[not json", kAlphabetGridText);
    ASSERT_TRUE(restore());
    EXPECT_EQ(loaded, (std::vector<WordObject>{{"DOG", {1.0f, 2.0f}, "up"}, {"OWL", {3.0f, 0.0f}, "down"}}));
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(grid, alphabetGrid());
}

TEST_F(PuzzleRecordTest, ListTextThatIsNotAnArrayGivesNoWords) {
    for (const char* words : {R"({"word":"CAT","x":0,"y":2,"dir":"right"})", "7", R"("CAT")"}) {
        loaded.clear();
        storeRecord(words, "", kAlphabetGridText);
        EXPECT_TRUE(restore());
        EXPECT_TRUE(loaded.empty()) << words;
    }
}

TEST_F(PuzzleRecordTest, ExtremePositionsSurviveASecondSave) {
    storeRecord(R"([{"word":"CAT","x":2147483647,"y":-2147483648,"dir":"up"}])", "", kAlphabetGridText);
    ASSERT_TRUE(restore());
    ASSERT_EQ(loaded.size(), 1U);
    EXPECT_EQ(PuzzleRecord::getWordVectorJsonString(loaded),
              R"([{"word":"CAT","x":2147483647,"y":-2147483648,"dir":"up"}])");
}
