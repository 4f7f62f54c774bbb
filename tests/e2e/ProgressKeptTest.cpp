// The real game keeps what the player earned when two copies start on one store, and keeps its
// clock when it is killed in the middle of a puzzle.
#include "DriverProcess.hpp"
#include "LevelInfo.hpp"
#include "SceneDump.hpp"
#include "ScopedTempDirectory.hpp"
#include "SettingsKeys.hpp"
#include "ShoppingPopup.hpp"
#include "StoreSnapshot.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kStoreInUseStatus = 3;

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One running copy of the game, headless, driven line by line.
class Game {
public:
    Game(const fs::path& store, const fs::path& errors, const std::vector<std::string>& extra = {}) : m_errors(errors) {
        std::vector<std::string> arguments = {"--headless", "--settings", store.string(), "--seed", "5"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.insert(arguments.end(), {"--script", "-"});
        m_process = DriverProcess::start(arguments, errors);
    }

    [[nodiscard]] bool started() const { return m_process != nullptr; }
    DriverProcess& process() { return *m_process; }

    std::optional<std::string> ask(const std::string& lines) {
        m_process->send(lines + "\n");
        return m_process->readLine();
    }

    std::optional<SceneDump> dump() {
        const std::optional<std::string> line = ask("dump");
        return line ? parseSceneDump(*line) : std::nullopt;
    }

    std::optional<StoreSnapshot> settings() {
        const std::optional<std::string> line = ask("settings");
        return line ? parseSettingsJson(*line) : std::nullopt;
    }

    // A rewarded video from the title screen: the shop, its offer, the video to its end.
    void earnVideoReward() {
        m_process->send("ads launch never\nvideo available\nwait 2\n");
        tap([](const DumpNode& node) { return node.image == "shopping_button_new.png"; });
        m_process->send("wait 0.5\n");
        tap([](const DumpNode& node) { return node.type == "Button" && node.text == ShoppingPopup::kWatchVideoTitle; });
        m_process->send("wait 1\nvideo complete\nwait 0.5\n");
    }

    DriverProcess::Exit quit() {
        m_process->send("quit\n");
        m_process->closeInput();
        while (m_process->readLine()) {
        }
        return m_process->wait();
    }

    [[nodiscard]] std::string errors() const { return readFile(m_errors); }

private:
    void tap(const std::function<bool(const DumpNode&)>& matches) {
        const std::optional<SceneDump> now = dump();
        ASSERT_TRUE(now.has_value());
        const DumpNode* target = now->find(matches);
        ASSERT_NE(target, nullptr) << "nothing to tap on " << now->screen();
        m_process->send("tap " + target->centreText() + "\n");
    }

    fs::path m_errors;
    std::unique_ptr<DriverProcess> m_process;
};

int coinsOf(const StoreSnapshot& store) {
    const auto found = store.find(std::string(SettingsKeys::kTotalCoins));
    const int* coins = found != store.end() ? std::get_if<int>(&found->second) : nullptr;
    return coins != nullptr ? *coins : -1;
}

} // namespace

// Two copies on one store each counted their reward from the same balance, and the later write
// won (110 coins instead of 120): the second copy is now turned away before it opens the store.
TEST(OneRunPerStore, ASecondCopyEndsWithoutTouchingTheStoreAndEveryRewardCounts) {
    const ScopedTempDirectory folder;
    const fs::path store = folder.path() / "settings.sqlite";
    writeStoreFile(store, {{std::string(SettingsKeys::kTotalCoins), 100}});

    Game first(store, folder.path() / "first.txt");
    ASSERT_TRUE(first.started());
    ASSERT_EQ(first.ask("echo ready"), "ready") << first.errors();

    const DriverRun second = runDriverScript({"--headless", "--settings", store.string(), "--seed", "6"},
                                             "set total-coins int 999\nsettings\n", folder.path() / "second.txt");
    EXPECT_EQ(second.exit.status, kStoreInUseStatus) << second.errors;
    EXPECT_NE(second.errors.find("is in use by another Veka Tolmik (process "), std::string::npos) << second.errors;
    EXPECT_EQ(second.output, "") << "the second copy ran its script";

    first.earnVideoReward();
    const std::optional<StoreSnapshot> afterFirst = first.settings();
    ASSERT_TRUE(afterFirst.has_value()) << first.errors();
    EXPECT_EQ(coinsOf(*afterFirst), 110);
    EXPECT_EQ(first.quit().status, 0) << first.errors();

    // Once the first has ended, a copy starts on what it left.
    Game third(store, folder.path() / "third.txt");
    ASSERT_TRUE(third.started());
    third.earnVideoReward();
    EXPECT_EQ(third.quit().status, 0) << third.errors();
    EXPECT_EQ(coinsOf(openStoreFile(store).entries), 120);
}

// The clock of a puzzle is stored at least every 5 seconds while it runs, so a game killed in
// the middle of one gives back at most 5 seconds (it gave back all the time since the last word
// found, or the whole puzzle when none was).
TEST(ClockIsKept, AGameKilledAfter13SecondsOfPlayHasStoredAClockAtMost5SecondsBehind) {
    const ScopedTempDirectory folder;
    const fs::path store = folder.path() / "settings.sqlite";
    writeStoreFile(store, {{std::string(SettingsKeys::kTotalCoins), 100},
                           {std::string(SettingsKeys::kLevelNumber), 3},
                           {std::string(SettingsKeys::kLevelCategory), LevelInfo::categoryName(3)},
                           {std::string(SettingsKeys::kLevelMode), "Grid-7"},
                           {std::string(SettingsKeys::kGridSize), 8},
                           {std::string(SettingsKeys::kCurrentLevelMaxTime), 2},
                           {std::string(SettingsKeys::kCurrentLevelTime), 0}});
    Game game(store, folder.path() / "game.txt", {"--start", "game"});
    ASSERT_TRUE(game.started());
    game.process().send("wait 13\n");
    const std::optional<SceneDump> shown = game.dump();
    ASSERT_TRUE(shown.has_value()) << game.errors();
    ASSERT_EQ(shown->screen(), "GameSceneNew");
    const DumpNode* clock = shown->find([](const DumpNode& node) {
        return node.type == "Label" && std::regex_match(node.text, std::regex("\\d\\d : \\d\\d"));
    });
    ASSERT_NE(clock, nullptr) << "no clock on the game screen";
    const int shownSeconds = std::stoi(clock->text.substr(0, 2)) * 60 + std::stoi(clock->text.substr(5, 2));
    EXPECT_EQ(shownSeconds, 120 - 13);

    game.process().kill();
    EXPECT_EQ(game.process().wait().signal, SIGKILL);
    const StoreSnapshot kept = openStoreFile(store).entries;
    const auto stored = kept.find(SettingsKeys::savedTime(3, "Grid-7"));
    ASSERT_NE(stored, kept.end()) << "the puzzle's clock was never stored";
    const int storedSeconds = std::get<int>(stored->second);
    EXPECT_GE(storedSeconds, shownSeconds);
    EXPECT_LE(storedSeconds - shownSeconds, 5) << "stored " << storedSeconds << " s, shown " << shownSeconds << " s";
    EXPECT_TRUE(savedRecordProblems(kept).empty()) << savedRecordProblems(kept).front();
}
