#include "engine/core/AssetFiles.hpp"

#include "ScopedTempDirectory.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.path() / "assets";
        folder.writeFile("assets/content/words.json", R"({"ANIMALS":["CAT"]})");
        folder.writeFile("assets/top.txt", "top");
        folder.writeFile("outside.txt", "secret");
        std::filesystem::create_symlink(folder.path() / "outside.txt", root / "link-out.txt");
        std::filesystem::create_symlink(root / "top.txt", root / "link-in.txt");
        std::filesystem::create_directory_symlink(folder.path(), root / "dir-out");
    }

    ScopedTempDirectory folder;
    std::filesystem::path root;
};

} // namespace

TEST_F(AssetFilesTest, ReadsFilesInsideTheRootAndNothingElse) {
    const engine::AssetFiles files(root);
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {"content/words.json", R"({"ANIMALS":["CAT"]})"},
        {"top.txt", "top"},
        {"./content/../top.txt", "top"},
        {"link-in.txt", "top"},
        {"missing.txt", ""},
        {"", ""},
        {"content", ""}, // a directory
        {"../outside.txt", ""},
        {"content/../../outside.txt", ""},
        {(folder.path() / "outside.txt").string(), ""},
        {"/etc/hostname", ""},
        {"link-out.txt", ""},
        {"dir-out/outside.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(files.getStringFromFile(c.path), c.expected);
        EXPECT_EQ(files.isFileExist(c.path), !c.expected.empty());
    }
}

TEST_F(AssetFilesTest, FullPathStaysUnderTheRoot) {
    const engine::AssetFiles files(root);
    EXPECT_EQ(files.getRoot(), root);
    EXPECT_EQ(files.fullPathFor("content/words.json"), root / "content" / "words.json");
    EXPECT_TRUE(files.fullPathFor("../outside.txt").empty());
    EXPECT_TRUE(files.fullPathFor("/etc/hostname").empty());
    EXPECT_TRUE(files.fullPathFor("link-out.txt").empty());
}

TEST_F(AssetFilesTest, RootGivenWithTrailingSeparatorOrRelativelyWorks) {
    const engine::AssetFiles trailing(root.string() + "/");
    EXPECT_EQ(trailing.getStringFromFile("top.txt"), "top");
    EXPECT_EQ(trailing.getStringFromFile("../outside.txt"), "");

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(root);
    const engine::AssetFiles relative(".");
    EXPECT_EQ(relative.getStringFromFile("top.txt"), "top");
    EXPECT_EQ(relative.getStringFromFile("../outside.txt"), "");
    std::filesystem::current_path(previous);
}

TEST_F(AssetFilesTest, MissingRootReadsEverythingAsMissing) {
    const engine::AssetFiles files(folder.path() / "no-such-root");
    EXPECT_EQ(files.getStringFromFile("top.txt"), "");
    EXPECT_FALSE(files.isFileExist("top.txt"));
}

TEST_F(AssetFilesTest, ReadWholeFileGivesEveryByteOrNone) {
    // Larger than any stream buffer, with zero bytes and every byte value in it.
    std::string big(300000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<char>((i * 7919U) % 256U);
    }
    const std::filesystem::path bigFile = folder.writeFile("big.bin", big);
    const std::filesystem::path emptyFile = folder.writeFile("empty.bin", "");
    EXPECT_EQ(engine::AssetFiles::readWholeFile(bigFile), big);
    EXPECT_EQ(engine::AssetFiles::readWholeFile(emptyFile), std::string());
    EXPECT_EQ(engine::AssetFiles::readWholeFile(folder.path() / "missing.bin"), std::nullopt);
    EXPECT_EQ(engine::AssetFiles::readWholeFile(folder.path()), std::nullopt);
    // The root-relative read goes through it too.
    EXPECT_EQ(engine::AssetFiles(folder.path()).getStringFromFile("big.bin"), big);
}
