// Checks the shipped glossary of word meanings against the shipped word list: it reads without
// a complaint, names only entries the word list has, answers for them as it says, carries
// displayable text, covers enough of the list, and ships with WordNet's licence.
#include "WordListReader.hpp"
#include "WordMeanings.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <map>
#include <rapidjson/document.h>
#include <set>
#include <string>
#include <string_view>

namespace {

// The share of entries with a meaning may not fall below these (most of the rest are names and
// titles WordNet does not hold).
constexpr double kMinAnimalsShare = 0.95;
constexpr double kMinOverallShare = 0.69;

const engine::AssetFiles& resources() {
    static const engine::AssetFiles files(VT_RESOURCES_DIR);
    return files;
}

rapidjson::Document parse(const std::string& fileName) {
    rapidjson::Document document;
    const std::string text = resources().getStringFromFile(fileName);
    document.Parse(text.data(), text.size());
    return document;
}

std::string stringOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

// Category -> its entries as the word list writes them.
std::map<std::string, std::set<std::string>> wordList() {
    std::map<std::string, std::set<std::string>> categories;
    const rapidjson::Document document = parse(std::string(WordListReader::kWordListFile));
    for (const auto& category : document.GetObject()) {
        for (const auto& entry : category.value.GetArray()) {
            categories[stringOf(category.name)].insert(stringOf(entry));
        }
    }
    return categories;
}

// Starts with a capital (or a digit: "16th President"), also inside a leading "(", and holds
// no control character and no quotation mark of an example sentence left behind.
bool isDisplayable(const std::string& meaning) {
    if (meaning.empty() || meaning.back() == ' ') {
        return false;
    }
    const std::size_t first = meaning.front() == '(' ? 1 : 0;
    const char lead = first < meaning.size() ? meaning[first] : ' ';
    if (!((lead >= 'A' && lead <= 'Z') || (lead >= '0' && lead <= '9'))) {
        return false;
    }
    for (const char byte : meaning) {
        if (static_cast<unsigned char>(byte) < 0x20 || byte == '"' || byte == '`') {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(WordMeaningsContent, TheShippedGlossaryReadsWithoutAComplaint) {
    int logLines = 0;
    const engine::Log::ScopedCapture capture([&logLines](std::string_view, std::string_view) { ++logLines; });
    const WordMeanings glossary = WordMeanings::fromAssets(resources());
    EXPECT_EQ(logLines, 0);
    EXPECT_FALSE(glossary.empty());
}

TEST(WordMeaningsContent, EveryMeaningBelongsToAnEntryOfItsCategoryAndReadsAsText) {
    const auto categories = wordList();
    const rapidjson::Document document = parse(std::string(WordMeanings::kMeaningsFile));
    ASSERT_TRUE(document.IsObject());
    const WordMeanings glossary = WordMeanings::fromAssets(resources());
    for (const auto& category : document.GetObject()) {
        const std::string name = stringOf(category.name);
        ASSERT_EQ(categories.count(name), 1U) << "no category " << name << " in the word list";
        for (const auto& entry : category.value.GetObject()) {
            const std::string written = stringOf(entry.name);
            const std::string meaning = stringOf(entry.value);
            SCOPED_TRACE(name + " / " + written);
            EXPECT_EQ(categories.at(name).count(written), 1U) << "not an entry of the word list";
            EXPECT_TRUE(isDisplayable(meaning)) << meaning;
            std::string joined = written;
            WordListReader::removeSpaceFromString(joined);
            EXPECT_EQ(glossary.meaningOf(name, joined), meaning);
        }
    }
}

TEST(WordMeaningsContent, CoversEnoughOfTheWordList) {
    const WordMeanings glossary = WordMeanings::fromAssets(resources());
    std::size_t all = 0;
    std::size_t answered = 0;
    for (const auto& [category, entries] : wordList()) {
        std::size_t found = 0;
        for (const std::string& entry : entries) {
            found += glossary.meaningOf(category, entry).has_value() ? 1U : 0U;
        }
        if (category == "ANIMALS") {
            EXPECT_GE(static_cast<double>(found), kMinAnimalsShare * static_cast<double>(entries.size()));
        }
        all += entries.size();
        answered += found;
    }
    EXPECT_EQ(answered, glossary.size());
    EXPECT_GE(static_cast<double>(answered), kMinOverallShare * static_cast<double>(all));
}

TEST(WordMeaningsContent, WordNetsLicenceShipsBesideTheGlossary) {
    const std::string licence = resources().getStringFromFile(std::string(WordMeanings::kLicenceFile));
    EXPECT_NE(licence.find("WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved."),
              std::string::npos);
    EXPECT_NE(licence.find("THIS SOFTWARE AND DATABASE IS PROVIDED \"AS IS\""), std::string::npos);
    EXPECT_NE(std::string(WordMeanings::kSourceCredit).find("WordNet"), std::string::npos);
}
