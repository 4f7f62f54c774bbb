#include "WordListReader.hpp"

#include "ScopedTempDirectory.hpp"
#include "engine/core/AssetFiles.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

WordTable read(const std::string& json, const std::string& category = "ANIMALS") {
    WordTable table;
    WordListReader::readFromJsonText(json, category, table);
    return table;
}

void expectNothingRead(const WordTable& table) {
    EXPECT_TRUE(table.wordsByLength.empty());
    EXPECT_EQ(table.minWordLength, 9999);
    EXPECT_EQ(table.maxWordLength, 0);
}

} // namespace

TEST(WordListReader, FilesWordsByLengthInFileOrder) {
    const WordTable table = read(R"({"FRUITS":["FIG"],"ANIMALS":["CAT","DOG","HORSE"]})");
    EXPECT_EQ(table.wordsByLength, (WordsByLength{{3, {"CAT", "DOG"}}, {5, {"HORSE"}}}));
    EXPECT_EQ(table.minWordLength, 3);
    EXPECT_EQ(table.maxWordLength, 5);
}

TEST(WordListReader, WordsAreFiledUnderTheirLengthWithWhiteSpace) {
    const WordTable table = read(R"({"ANIMALS":["POLAR BEAR","TV\tSHOW","CAT","CAT"]})");
    EXPECT_EQ(table.wordsByLength, (WordsByLength{{10, {"POLARBEAR"}}, {7, {"TVSHOW"}}, {3, {"CAT", "CAT"}}}));
    EXPECT_EQ(table.minWordLength, 3);
    EXPECT_EQ(table.maxWordLength, 10);
}

TEST(WordListReader, EmptyEntryIsFiledUnderZero) {
    const WordTable table = read(R"({"ANIMALS":["CAT",""]})");
    EXPECT_EQ(table.wordsByLength, (WordsByLength{{3, {"CAT"}}, {0, {""}}}));
    EXPECT_EQ(table.minWordLength, 0);
}

TEST(WordListReader, NonStringElementsAreSkipped) {
    const WordTable table = read(R"({"ANIMALS":[1,"CAT",null,{"a":"DOG"},["DOG"],true,"DOG",2.5]})");
    EXPECT_EQ(table.wordsByLength, (WordsByLength{{3, {"CAT", "DOG"}}}));
    EXPECT_EQ(table.minWordLength, 3);
    EXPECT_EQ(table.maxWordLength, 3);
}

TEST(WordListReader, MalformedFilesReadNothing) {
    const std::string cases[] = {
        "",
        "not json",
        R"({"ANIMALS":["CAT")",
        R"(["ANIMALS","CAT"])",
        R"("ANIMALS")",
        R"({"ANIMALS":"CAT"})",
        R"({"ANIMALS":{"CAT":1}})",
        R"({"ANIMALS":7})",
        R"({"ANIMALS":[]})",
        R"({"Animals":["CAT"]})",
        R"({"ANIMALS":["CAT"]} trailing)",
        std::string(200000, '['),
    };
    for (const std::string& json : cases) {
        SCOPED_TRACE(json.substr(0, 40));
        expectNothingRead(read(json));
    }
}

TEST(WordListReader, CategoryNamesMatchExactly) {
    const std::string json = R"({"ANIMALS":["CAT"],"TV SHOWS":["FRIENDS"]})";
    expectNothingRead(read(json, "Animals"));
    expectNothingRead(read(json, "ANIMALS "));
    EXPECT_EQ(read(json, "TV SHOWS").wordsByLength, (WordsByLength{{7, {"FRIENDS"}}}));
}

TEST(WordListReader, AddsToTheTableAndResetsTheLengths) {
    WordTable table;
    table.wordsByLength[4] = {"BEAR"};
    table.minWordLength = 4;
    table.maxWordLength = 4;
    WordListReader::readFromJsonText(R"({"ANIMALS":["HORSE","LION"]})", "ANIMALS", table);
    EXPECT_EQ(table.wordsByLength, (WordsByLength{{4, {"BEAR", "LION"}}, {5, {"HORSE"}}}));
    EXPECT_EQ(table.minWordLength, 4);
    EXPECT_EQ(table.maxWordLength, 5);

    WordListReader::readFromJsonText("broken", "ANIMALS", table);
    EXPECT_EQ(table.wordsByLength.size(), 2U);
    EXPECT_EQ(table.minWordLength, 9999);
    EXPECT_EQ(table.maxWordLength, 0);
}

TEST(WordListReader, ReadsThePackagedFile) {
    const ScopedTempDirectory assets;
    assets.writeFile("content/veka_tolmik_eng.json", R"({"ANIMALS":["CAT","HORSE"]})");
    const engine::AssetFiles files(assets.path());

    WordTable table;
    WordListReader::readFromJson(files, std::string(WordListReader::kWordListFile), "ANIMALS", table);
    EXPECT_EQ(table.wordsByLength, (WordsByLength{{3, {"CAT"}}, {5, {"HORSE"}}}));

    WordTable missing;
    WordListReader::readFromJson(files, "content/missing.json", "ANIMALS", missing);
    expectNothingRead(missing);
}

TEST(WordListReader, RemoveSpaceFromStringDropsEveryWhiteSpaceByte) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"POLAR BEAR", "POLARBEAR"}, {" T\tV\nS\vH\fO\rW ", "TVSHOW"}, {"", ""}, {" \t\n", ""}, {"CAT", "CAT"},
        {"A-B_C", "A-B_C"},
    };
    for (Case c : cases) {
        WordListReader::removeSpaceFromString(c.input);
        EXPECT_EQ(c.input, c.expected);
    }
}
