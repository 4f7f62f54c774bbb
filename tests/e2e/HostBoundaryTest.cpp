// The host (app/src) runs any application over the engine; only the game's set-up, GameSetup,
// knows the game. So the host and the driver include nothing of Classes/.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The quoted includes of `file` that name a header of Classes/.
std::vector<std::string> gameIncludes(const fs::path& file, const fs::path& classes) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    const std::string directive = "#include \"";
    while (std::getline(in, line)) {
        if (line.rfind(directive, 0) != 0) {
            continue;
        }
        const std::string header = line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
        if (fs::is_regular_file(classes / header)) {
            found.push_back(file.filename().string() + " includes " + header);
        }
    }
    return found;
}

} // namespace

TEST(HostBoundary, OnlyTheGamesSetUpIncludesTheGame) {
    const fs::path root(VT_SOURCE_DIR);
    std::vector<std::string> found;
    std::size_t scanned = 0;
    for (const auto& entry : fs::directory_iterator(root / "app" / "src")) {
        if (entry.path().stem() == "GameSetup") {
            continue;
        }
        ++scanned;
        const std::vector<std::string> includes = gameIncludes(entry.path(), root / "Classes");
        found.insert(found.end(), includes.begin(), includes.end());
    }
    EXPECT_GT(scanned, 10u);
    EXPECT_TRUE(found.empty()) << found.front();
    // The check itself finds a game header where there is one.
    EXPECT_FALSE(gameIncludes(root / "app" / "src" / "GameSetup.cpp", root / "Classes").empty());
}
