// Checks the shipped word list: its shape, the character and length rules every category must
// meet for every grid size to fill, and how many words the generator really places from it.
#include "GridGeneratorNew.hpp"
#include "LetterGrid.hpp"
#include "SeededRandomSource.hpp"
#include "WordListReader.hpp"
#include "WordObject.hpp"
#include "WordTable.hpp"
#include "engine/core/AssetFiles.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <map>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The category screen's names, in its order; the file must hold exactly these.
constexpr std::array<const char*, 24> kCategories = {
    "ANIMALS", "COUNTRIES", "CELEBRITIES", "CHARACTERS", "MOVIES",     "SONGS",    "BRANDS",     "SCIENCE",
    "SPORTS",  "ART",       "SOCIAL",      "80S",        "90S",        "AMERICA",  "ASTRONOMY",  "FASHION",
    "FOOD",    "GAMES",     "SCHOOL",      "SUMMER",     "TECHNOLOGY", "TV SHOWS", "UNDERWATER", "WINTER"};

constexpr std::size_t kMinEntries = 80;
constexpr int kShortestLength = 3;
// The largest grid has 12 cells a side: a longer entry can never be placed.
constexpr int kLongestLength = 12;
// On an empty line a word runs to the grid border, so every length up to the grid size is asked for.
constexpr int kMinEntriesPerLength = 5;
// No country is called by a three-letter name but these two; COUNTRIES holds names, not codes.
constexpr std::array<const char*, 2> kThreeLetterCountries = {"USA", "UAE"};

constexpr int kPuzzlesPerSize = 200;

const std::string& wordListText() {
    static const std::string text =
        engine::AssetFiles(VT_RESOURCES_DIR).getStringFromFile(std::string(WordListReader::kWordListFile));
    return text;
}

// The file parsed once, with the reader's default flags, for the shape checks.
const rapidjson::Document& wordListDocument() {
    static const rapidjson::Document document = [] {
        rapidjson::Document parsed;
        parsed.Parse(wordListText().data(), wordListText().size());
        return parsed;
    }();
    return document;
}

// Capitals A to Z, with single spaces only between words.
bool isWellFormedEntry(const std::string& entry) {
    if (entry.empty() || entry.front() == ' ' || entry.back() == ' ') {
        return false;
    }
    char previous = 0;
    for (const char byte : entry) {
        const bool letter = byte >= 'A' && byte <= 'Z';
        if (!letter && !(byte == ' ' && previous != ' ')) {
            return false;
        }
        previous = byte;
    }
    return true;
}

std::string withoutSpaces(std::string entry) {
    WordListReader::removeSpaceFromString(entry);
    return entry;
}

// The string entries of one category; a failure for every element that is not a string.
std::vector<std::string> entriesOf(const char* category) {
    std::vector<std::string> entries;
    const rapidjson::Value& list = wordListDocument()[category];
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        if (!list[i].IsString()) {
            ADD_FAILURE() << category << ": element " << i << " is not a string";
            continue;
        }
        entries.emplace_back(list[i].GetString(), list[i].GetStringLength());
    }
    return entries;
}

class WordListContent : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(wordListText().empty())
            << "cannot read " << VT_RESOURCES_DIR << "/" << WordListReader::kWordListFile;
        const rapidjson::Document& document = wordListDocument();
        ASSERT_FALSE(document.HasParseError()) << "word list does not parse at offset " << document.GetErrorOffset()
                                               << ": " << rapidjson::GetParseError_En(document.GetParseError());
        ASSERT_TRUE(document.IsObject()) << "the word list's top level is not an object";
        for (const char* category : kCategories) {
            ASSERT_TRUE(document.HasMember(category)) << "no category " << category;
            ASSERT_TRUE(document[category].IsArray()) << category << " is not an array";
        }
    }
};

TEST_F(WordListContent, HoldsExactlyTheCategoriesInScreenOrder) {
    std::vector<std::string> names;
    for (const auto& member : wordListDocument().GetObject()) {
        names.emplace_back(member.name.GetString(), member.name.GetStringLength());
    }
    EXPECT_EQ(names, std::vector<std::string>(kCategories.begin(), kCategories.end()));
}

TEST_F(WordListContent, EveryCategoryHasEnoughDistinctWellFormedEntries) {
    for (const char* category : kCategories) {
        const std::vector<std::string> entries = entriesOf(category);
        EXPECT_GE(entries.size(), kMinEntries) << category << " has too few entries";
        // Keyed by the text the grid shows: "ICE CREAM" and "ICECREAM" would be the same word.
        std::map<std::string, std::string> firstByGridText;
        for (const std::string& entry : entries) {
            EXPECT_TRUE(isWellFormedEntry(entry))
                << category << ": \"" << entry << "\" is not capitals A to Z with single inner spaces";
            EXPECT_LE(entry.size(), static_cast<std::size_t>(kLongestLength))
                << category << ": \"" << entry << "\" is longer than the largest grid";
            const auto [first, inserted] = firstByGridText.emplace(withoutSpaces(entry), entry);
            EXPECT_TRUE(inserted) << category << ": \"" << entry << "\" repeats \"" << first->second << "\"";
        }
    }
}

// How many entries of `length` a category must have: COUNTRIES can have only its three-letter
// names, since padding them with codes (JPN, GER) puts words in the grid that are not names.
int minEntriesOfLength(const std::string& category, int length) {
    if (category == "COUNTRIES" && length == kShortestLength) {
        return static_cast<int>(kThreeLetterCountries.size());
    }
    return kMinEntriesPerLength;
}

TEST_F(WordListContent, EveryCategoryHasEnoughEntriesOfEveryPlaceableLength) {
    for (const char* category : kCategories) {
        std::map<int, int> entriesByLength;
        for (const std::string& entry : entriesOf(category)) {
            ++entriesByLength[static_cast<int>(entry.size())];
        }
        for (int length = kShortestLength; length <= kLongestLength; ++length) {
            EXPECT_GE(entriesByLength[length], minEntriesOfLength(category, length))
                << category << " has " << entriesByLength[length] << " entries of length " << length;
        }
    }
}

// A drag matches any remaining word its letters spell, so an entry whose letters lie inside
// another entry's (read either way along the line) is found in that word's place: CAT inside
// CATERPILLAR, SUN read backwards inside VENUS.
TEST_F(WordListContent, NoEntryIsSpelledInsideAnotherOfItsCategory) {
    for (const char* category : kCategories) {
        const std::vector<std::string> entries = entriesOf(category);
        for (const std::string& inner : entries) {
            const std::string letters = withoutSpaces(inner);
            const std::string reversed(letters.rbegin(), letters.rend());
            for (const std::string& outer : entries) {
                const std::string outerLetters = withoutSpaces(outer);
                if (&inner == &outer || outerLetters == letters) {
                    continue;
                }
                EXPECT_EQ(outerLetters.find(letters), std::string::npos)
                    << category << ": \"" << inner << "\" is spelled inside \"" << outer << "\"";
                EXPECT_EQ(outerLetters.find(reversed), std::string::npos)
                    << category << ": \"" << inner << "\" is spelled backwards inside \"" << outer << "\"";
            }
        }
    }
}

// The plural beside its singular is one word twice: FIREFLY and FIREFLIES, ACCESSORY and ACCESSORIES.
TEST_F(WordListContent, NoEntryIsThePluralOfAnother) {
    for (const char* category : kCategories) {
        std::map<std::string, std::string> entryByLetters;
        for (const std::string& entry : entriesOf(category)) {
            entryByLetters.emplace(withoutSpaces(entry), entry);
        }
        for (const auto& [letters, entry] : entryByLetters) {
            std::vector<std::string> plurals = {letters + "S", letters + "ES"};
            if (letters.back() == 'Y') {
                plurals.push_back(letters.substr(0, letters.size() - 1) + "IES");
            }
            for (const std::string& plural : plurals) {
                if (const auto found = entryByLetters.find(plural); found != entryByLetters.end()) {
                    ADD_FAILURE() << category << ": \"" << found->second << "\" is the plural of \"" << entry << "\"";
                }
            }
        }
    }
}

// The countries of the world by the names players use, capitals without punctuation, one a line:
// the UN's members and observers, the four nations of the United Kingdom, the common short forms.
std::set<std::string> countryNames() {
    std::ifstream file(std::string(VT_TEST_DATA_DIR) + "/fixtures/country_names.txt");
    std::set<std::string> names;
    for (std::string name; std::getline(file, name);) {
        names.insert(name);
    }
    return names;
}

TEST_F(WordListContent, CountriesAreNamesNotCodes) {
    const std::set<std::string> names = countryNames();
    ASSERT_GT(names.size(), 190U) << "cannot read the country names";
    for (const std::string& entry : entriesOf("COUNTRIES")) {
        EXPECT_EQ(names.count(entry), 1U) << "COUNTRIES: \"" << entry << "\" is not the name of a country";
    }
}

struct GridSizeFloor {
    int cells;
    // The lowest acceptable average of placed words per puzzle. Measured lows when the list was
    // cleaned of hidden and repeated entries: 4.5, 7.9 and 12.3 (COUNTRIES, short of short names);
    // the floors leave room for edits to the list.
    double minAverageWords;
};

constexpr std::array<GridSizeFloor, 3> kReportedSizes = {{{5, 4.0}, {8, 7.0}, {12, 11.0}}};

double averageWordsPlaced(const WordTable& table, int cells) {
    LetterGrid grid;
    std::vector<WordObject> placed;
    std::size_t total = 0;
    for (int puzzle = 0; puzzle < kPuzzlesPerSize; ++puzzle) {
        SeededRandomSource random(static_cast<std::uint32_t>(cells * 1000 + puzzle));
        GridGeneratorNew generator(random);
        grid = makeEmptyLetterGrid(cells + 1);
        generator.populate(grid, table.wordsByLength, placed, table.minWordLength, table.maxWordLength, cells, cells);
        total += placed.size();
    }
    return static_cast<double>(total) / kPuzzlesPerSize;
}

TEST_F(WordListContent, GeneratorPlacesEnoughWordsOfEveryCategory) {
    std::ostringstream report;
    report << std::fixed << std::setprecision(1) << "average words placed over " << kPuzzlesPerSize
           << " seeded puzzles\n"
           << std::left << std::setw(12) << "category" << std::right;
    for (const GridSizeFloor& size : kReportedSizes) {
        report << std::setw(9) << (std::to_string(size.cells) + "x" + std::to_string(size.cells));
    }
    report << '\n';

    for (const char* category : kCategories) {
        WordTable table;
        WordListReader::readFromJsonText(wordListText(), category, table);
        report << std::left << std::setw(12) << category << std::right;
        for (const GridSizeFloor& size : kReportedSizes) {
            const double average = averageWordsPlaced(table, size.cells);
            report << std::setw(9) << average;
            EXPECT_GE(average, size.minAverageWords)
                << category << " places too few words at " << size.cells << " x " << size.cells;
        }
        report << '\n';
    }
    std::cout << report.str();
}

} // namespace
