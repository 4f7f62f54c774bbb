#include "WordMeanings.hpp"

#include "ScopedTempDirectory.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct LoggedGlossary {
    WordMeanings glossary;
    std::vector<std::string> lines;
};

LoggedGlossary read(std::string_view json) {
    LoggedGlossary result;
    const engine::Log::ScopedCapture capture([&result](std::string_view tag, std::string_view message) {
        result.lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    result.glossary = WordMeanings::fromJsonText(json);
    return result;
}

constexpr std::string_view kGlossary = R"({
 "ANIMALS": {"CAT": "Feline mammal", "POLAR BEAR": "White bear of Arctic regions"},
 "TV SHOWS": {"FRIENDS": "A person you know well"},
 "FOOD": {}
})";

} // namespace

TEST(WordMeanings, AnswersTheMeaningOfAnEntryInItsCategory) {
    const LoggedGlossary result = read(kGlossary);
    const WordMeanings& glossary = result.glossary;
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(glossary.size(), 3U);
    EXPECT_FALSE(glossary.empty());
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "CAT"), std::optional<std::string>("Feline mammal"));
    EXPECT_EQ(glossary.meaningOf("TV SHOWS", "FRIENDS"), std::optional<std::string>("A person you know well"));
}

TEST(WordMeanings, AnEntryIsFoundAsTheListWritesItAndAsTheGridSpellsIt) {
    const WordMeanings glossary = read(kGlossary).glossary;
    const std::optional<std::string> bear("White bear of Arctic regions");
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "POLAR BEAR"), bear);
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "POLARBEAR"), bear);
    EXPECT_EQ(glossary.meaningOf("ANIMALS", " POLAR\tBEAR\n"), bear);
}

TEST(WordMeanings, AnswersNoneOutsideTheGlossary) {
    const WordMeanings glossary = read(kGlossary).glossary;
    struct Case {
        std::string_view category;
        std::string_view entry;
    };
    const Case cases[] = {
        {"ANIMALS", "DOG"}, {"ANIMALS", "cat"}, {"Animals", "CAT"}, {"FOOD", "CAT"},    {"TVSHOWS", "FRIENDS"},
        {"SPORTS", "CAT"},  {"", ""},           {"ANIMALS", ""},    {"ANIMALS", "   "}, {"ANIMALS", "POLAR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " / " + std::string(c.entry));
        EXPECT_EQ(glossary.meaningOf(c.category, c.entry), std::nullopt);
    }
    EXPECT_EQ(WordMeanings().meaningOf("ANIMALS", "CAT"), std::nullopt);
    EXPECT_TRUE(WordMeanings().empty());
}

TEST(WordMeanings, AFileThatIsNoGlossaryGivesNoneAndOneLogLine) {
    const std::string cases[] = {
        "",
        "not json",
        R"({"ANIMALS": {"CAT": "Feline")",
        R"(["ANIMALS", {"CAT": "Feline"}])",
        R"("ANIMALS")",
        "17",
        "null",
        R"({"ANIMALS": {"CAT": "Feline"}} trailing)",
        "{\"ANIMALS\": {\"CAT\": \"Fel\xff\xfeine\"}}",
        std::string(200000, '['),
        std::string(100000, '{'),
    };
    for (const std::string& json : cases) {
        SCOPED_TRACE(json.substr(0, 40));
        const LoggedGlossary result = read(json);
        EXPECT_TRUE(result.glossary.empty());
        EXPECT_EQ(result.glossary.meaningOf("ANIMALS", "CAT"), std::nullopt);
        ASSERT_EQ(result.lines.size(), 1U);
        EXPECT_EQ(result.lines[0].rfind("MEANINGS: ", 0), 0U) << result.lines[0];
    }
}

TEST(WordMeanings, ValuesOfAnotherShapeAreSkippedWithOneLogLineAndTheRestIsKept) {
    const LoggedGlossary result = read(R"({
 "ANIMALS": {"CAT": "Feline mammal", "DOG": 7, "COW": null, "PIG": "", "FOX": ["Alert"], "HEN": {"a": "b"},
             "POLAR BEAR": "White bear", "POLARBEAR": "Another bear", "   ": "Nobody", "OWL": "Night bird"},
 "SPORTS": ["GOLF"],
 "FOOD": "PIE",
 "SCHOOL": 3,
 "ANIMALS": {"CAT": "A second cat", "YAK": "Long-haired ox"}
})");
    const WordMeanings& glossary = result.glossary;
    ASSERT_EQ(result.lines.size(), 1U);
    EXPECT_EQ(result.lines[0], "MEANINGS: skipped 11 values that are not meanings");
    EXPECT_EQ(glossary.size(), 4U);
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "CAT"), std::optional<std::string>("Feline mammal"));
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "POLARBEAR"), std::optional<std::string>("White bear"));
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "OWL"), std::optional<std::string>("Night bird"));
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "YAK"), std::optional<std::string>("Long-haired ox"));
    for (const char* entry : {"DOG", "COW", "PIG", "FOX", "HEN"}) {
        EXPECT_EQ(glossary.meaningOf("ANIMALS", entry), std::nullopt) << entry;
    }
    EXPECT_EQ(glossary.meaningOf("SPORTS", "GOLF"), std::nullopt);
}

TEST(WordMeanings, ReadsThePackagedFileThroughTheAssetFiles) {
    const ScopedTempDirectory assets;
    assets.writeFile("content/meanings_eng.json", R"({"ANIMALS": {"CAT": "Feline mammal"}})");
    const engine::AssetFiles files(assets.path());

    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    const WordMeanings glossary = WordMeanings::fromAssets(files);
    EXPECT_EQ(glossary.meaningOf("ANIMALS", "CAT"), std::optional<std::string>("Feline mammal"));
    EXPECT_TRUE(lines.empty());

    const WordMeanings missing = WordMeanings::fromAssets(files, "content/missing.json");
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"MEANINGS: no glossary at content/missing.json"});
}
