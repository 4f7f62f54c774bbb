#include "Glossary.hpp"

#include "ScopedTempDirectory.hpp"
#include "engine/core/AssetFiles.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kFile = "content/meanings_eng.json";
constexpr const char* kGlossary = R"({"ANIMALS": {"CAT": "Feline mammal", "POLAR BEAR": "White bear"}})";

// A glossary over an asset root that starts without the file, as the browser's does.
class GlossaryTest : public ::testing::Test {
protected:
    GlossaryTest() : files(dir.path()), glossary([this] { return &files; }) {}

    void arrive(const std::string& text) const { dir.writeFile(kFile, text); }

    ScopedTempDirectory dir;
    engine::AssetFiles files;
    Glossary glossary;
};

} // namespace

TEST_F(GlossaryTest, SaysNothingUntilTheFileArrivesAndReadsItAtTheFirstUseAfter) {
    EXPECT_EQ(glossary.lookUp("ANIMALS", "CAT").status, Glossary::Status::NotArrived);
    EXPECT_FALSE(glossary.load());
    EXPECT_FALSE(glossary.isLoaded());

    arrive(kGlossary);
    const Glossary::Lookup cat = glossary.lookUp("ANIMALS", "CAT");
    EXPECT_EQ(cat.status, Glossary::Status::Found);
    EXPECT_EQ(cat.meaning, "Feline mammal");
    EXPECT_TRUE(glossary.isLoaded());
}

TEST_F(GlossaryTest, AnswersAsTheGlossaryHasItOnceRead) {
    arrive(kGlossary);
    struct Case {
        const char* category;
        const char* entry;
        Glossary::Status status;
        const char* meaning;
    };
    const Case cases[] = {
        {"ANIMALS", "CAT", Glossary::Status::Found, "Feline mammal"},
        {"ANIMALS", "POLARBEAR", Glossary::Status::Found, "White bear"},
        {"ANIMALS", "DOG", Glossary::Status::NoMeaning, ""},
        {"FOOD", "CAT", Glossary::Status::NoMeaning, ""},
        {"animals", "CAT", Glossary::Status::NoMeaning, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.category) + " " + c.entry);
        const Glossary::Lookup lookup = glossary.lookUp(c.category, c.entry);
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_EQ(lookup.meaning, c.meaning);
    }
}

TEST_F(GlossaryTest, AFileThatCannotBeReadIsReadOnceAsAnEmptyGlossary) {
    arrive("{ not json");
    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    EXPECT_EQ(glossary.lookUp("ANIMALS", "CAT").status, Glossary::Status::NoMeaning);
    // Mended on disk afterwards, it is not read again: a bad file is not parsed at every tap.
    arrive(kGlossary);
    EXPECT_EQ(glossary.lookUp("ANIMALS", "CAT").status, Glossary::Status::NoMeaning);
    EXPECT_EQ(lines.size(), 1u);
}

TEST(Glossary, WithoutFilesToReadNothingArrives) {
    Glossary glossary([] { return static_cast<const engine::AssetFiles*>(nullptr); });
    EXPECT_EQ(glossary.lookUp("ANIMALS", "CAT").status, Glossary::Status::NotArrived);
    Glossary none(Glossary::FilesSource{});
    EXPECT_FALSE(none.load());
}

TEST(Glossary, ThePackagedGlossaryTellsTheMeaningOfAnimals) {
    const engine::AssetFiles resources(VT_RESOURCES_DIR);
    Glossary glossary([&resources] { return &resources; });
    const Glossary::Lookup cat = glossary.lookUp("ANIMALS", "CAT");
    EXPECT_EQ(cat.status, Glossary::Status::Found);
    EXPECT_NE(cat.meaning.find("Feline"), std::string::npos) << cat.meaning;
}
