// Plays the real game headless with thousands of seeded random touches, drags and back keys
// across every screen and popup, aimed mostly at what the driver's dump shows, with the ad and
// video stand-ins made to fill, fail, complete and skip at random. Checks along the way that
// each screen's node count stays in its normal range visit after visit, and at the end that
// the game ends cleanly, the store opens and every saved puzzle restores with its words in its
// grid. The back key on the title screen ends the game; the player then starts it again.
#include "DriverProcess.hpp"
#include "SceneDump.hpp"
#include "ScopedTempDirectory.hpp"
#include "StoreSnapshot.hpp"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VT_SANITIZED 1
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kWorkers = 2;
// Touches, drags and back keys per worker; the sanitized build, several times slower, plays a
// shorter game.
#ifdef VT_SANITIZED
constexpr int kMovesPerWorker = 3'000;
#else
constexpr int kMovesPerWorker = 10'000;
#endif
// A small frame keeps rasterising cheap; the game lays itself out in points all the same.
constexpr const char* kFrameSize = "90x160";
// The visible area of a portrait frame, in scene points.
constexpr float kVisibleLeft = 150.0f;
constexpr float kVisibleWidth = 180.0f;
constexpr float kVisibleHeight = 320.0f;
constexpr int kMovesBetweenDumps = 4;

const std::set<std::string> kScreens = {"SplashScene", "HomeSceneNew", "LevelSelector", "GameSceneNew", "ResultScreen"};
const std::set<std::string> kPopups = {"SettingsPopup", "ShoppingPopup", "AdHouseCard", "RewardedVideoCard"};

std::string point(float x, float y) {
    std::ostringstream out;
    out << x << ' ' << y;
    return out.str();
}

// Node counts seen on arrival at one screen: the first visits set the normal range, every later
// visit must stay within it, give or take what a screen's own state adds (found-word bands, a
// banner).
class NodeCountRange {
public:
    /// Records a count; returns why it is out of range, or "".
    std::string check(std::size_t count) {
        ++m_visits;
        if (m_visits <= kLearningVisits) {
            m_low = std::min(m_low, count);
            m_high = std::max(m_high, count);
            return {};
        }
        const std::size_t high = std::max(m_high + m_high / 4, m_high + kSlack);
        const std::size_t low = m_low > kSlack ? std::min(m_low - m_low / 4, m_low - kSlack) : 0;
        if (count > high || count < low) {
            return std::to_string(count) + " nodes on visit " + std::to_string(m_visits) + ", normal " +
                   std::to_string(m_low) + " to " + std::to_string(m_high);
        }
        return {};
    }

private:
    static constexpr int kLearningVisits = 3;
    static constexpr std::size_t kSlack = 25;
    int m_visits = 0;
    std::size_t m_low = SIZE_MAX;
    std::size_t m_high = 0;
};

// One player: its own store and seed, one game process at a time.
class RandomPlayer {
public:
    RandomPlayer(int worker, const fs::path& folder)
        : m_worker(worker), m_folder(folder), m_store(folder / "settings.sqlite"),
          m_random(static_cast<std::uint32_t>(0x9a11e000 + worker)) {}

    void play(int moves) {
        if (!start()) {
            return;
        }
        while (m_moves < moves && m_failures.size() < 10) {
            if (m_moves % kMovesBetweenDumps == 0 && !refresh()) {
                return;
            }
            act();
        }
        finish();
        checkStore();
    }

    [[nodiscard]] const std::vector<std::string>& failures() const { return m_failures; }
    [[nodiscard]] const std::set<std::string>& classesSeen() const { return m_classesSeen; }
    [[nodiscard]] int moves() const { return m_moves; }
    [[nodiscard]] int starts() const { return m_starts; }

private:
    bool start() {
        ++m_starts;
        m_game = DriverProcess::start({"--headless", "--frame-size", kFrameSize, "--settings", m_store.string(),
                                       "--seed", std::to_string(m_worker * 1000 + m_starts), "--script", "-"},
                                      m_folder / "stderr.txt");
        m_screen.clear();
        return m_game != nullptr && refresh();
    }

    // A fresh dump; when the game has ended by itself (the title's back key), a new start.
    bool refresh() {
        send("dump");
        const std::optional<std::string> line = m_game->readLine();
        if (!line) {
            return restartAfterExit();
        }
        std::optional<SceneDump> dump = parseSceneDump(*line);
        if (!dump) {
            fail("the driver printed something that is not a dump");
            return false;
        }
        m_dump = std::move(*dump);
        noteClasses();
        if (m_dump.screen() != m_screen) {
            m_screen = m_dump.screen();
            checkNodeCount();
        }
        return true;
    }

    bool restartAfterExit() {
        const DriverProcess::Exit exit = m_game->wait();
        if (exit.status != 0) {
            fail("the game ended with status " + std::to_string(exit.status) + ", signal " +
                 std::to_string(exit.signal) + "; its errors are in " + (m_folder / "stderr.txt").string());
            return false;
        }
        return start();
    }

    void noteClasses() {
        const auto note = [this](const DumpNode& node) {
            m_classesSeen.insert(node.className);
            return false;
        };
        static_cast<void>(m_dump.findAll(note));
        static_cast<void>(m_dump.findAll(note, true));
    }

    void checkNodeCount() {
        if (kScreens.count(m_screen) == 0) {
            return;
        }
        std::string key = m_screen;
        if (m_screen == "GameSceneNew") {
            // Each grid size has its own range.
            const std::optional<Board> board = boardOf(m_dump);
            key += "/" + std::to_string(board ? board->size : 0);
        }
        for (const auto& [name, count] :
             {std::pair<std::string, std::size_t>{key, m_dump.sceneNodeCount()},
              std::pair<std::string, std::size_t>{"overlays on " + m_screen, m_dump.overlayNodeCount()}}) {
            if (std::string problem = m_ranges[name].check(count); !problem.empty()) {
                fail(name + ": " + problem);
            }
        }
    }

    void act() {
        const std::vector<const DumpNode*> overlayButtons =
            m_dump.findAll([](const DumpNode& node) { return node.type == "Button"; }, true);
        if (!overlayButtons.empty() && chance(60)) {
            tapNode(*overlayButtons[pick(overlayButtons.size())]);
            return;
        }
        // On the game screen, lines across the letters come often enough to finish puzzles.
        if (m_screen == "GameSceneNew" && chance(30)) {
            dragOnBoard();
            return;
        }
        const int roll = static_cast<int>(pick(100));
        if (roll < 40) {
            tapTarget();
        } else if (roll < 55) {
            dragOnBoard();
        } else if (roll < 65) {
            drag(randomX(), randomY(), randomX(), randomY());
        } else if (roll < 75) {
            tap(randomX(), randomY());
        } else if (roll < 80) {
            backKey();
        } else if (roll < 90) {
            send("frames " + std::to_string(1 + pick(12)));
        } else if (roll < 95) {
            videoCommand();
        } else {
            static const char* const placements[] = {"launch", "ingame", "banner"};
            send(std::string("ads ") + placements[pick(3)] + (chance(60) ? " ready" : " never"));
        }
    }

    // A button, a list item or a picture of the running screen.
    void tapTarget() {
        const std::vector<const DumpNode*> targets = m_dump.findAll([](const DumpNode& node) {
            return node.type == "Button" || (node.type == "Sprite" && !node.image.empty() && node.width < 100.0f);
        });
        if (targets.empty()) {
            tap(randomX(), randomY());
            return;
        }
        tapNode(*targets[pick(targets.size())]);
    }

    // On the game screen: a word still to find, or a line between two random cells.
    void dragOnBoard() {
        const std::optional<Board> board = m_screen == "GameSceneNew" ? boardOf(m_dump) : std::nullopt;
        if (!board) {
            drag(randomX(), randomY(), randomX(), randomY());
            return;
        }
        if (!board->words.empty() && chance(70)) {
            if (const std::optional<std::string> path = board->dragFor(board->words[pick(board->words.size())])) {
                send("drag " + *path + " " + std::to_string(1 + pick(4)));
                ++m_moves;
                return;
            }
        }
        const auto cellX = [&] { return board->columnX[pick(board->columnX.size())]; };
        const auto cellY = [&] { return board->rowY[pick(board->rowY.size())]; };
        drag(cellX(), cellY(), cellX(), cellY());
    }

    // Only where it leaves a screen: on the title it would end the game, on the result screen
    // it does nothing.
    void backKey() {
        if (!refresh()) {
            return;
        }
        if (m_screen == "SplashScene" && !chance(5)) {
            return;
        }
        send("key back");
        ++m_moves;
    }

    // Finishing or skipping needs a video on screen; availability can change any time.
    void videoCommand() {
        const bool showing =
            m_dump.find([](const DumpNode& node) { return node.className == "RewardedVideoCard"; }, true) != nullptr;
        if (showing && chance(70)) {
            if (!refresh()) {
                return;
            }
            if (m_dump.find([](const DumpNode& node) { return node.className == "RewardedVideoCard"; }, true)) {
                send(chance(50) ? "video complete" : "video skip");
            }
            return;
        }
        send(chance(75) ? "video available" : "video unavailable");
    }

    void tapNode(const DumpNode& node) {
        send("tap " + node.centreText());
        ++m_moves;
    }

    void tap(float x, float y) {
        send("tap " + point(x, y));
        ++m_moves;
    }

    void drag(float x1, float y1, float x2, float y2) {
        send("drag " + point(x1, y1) + " " + point(x2, y2) + " " + std::to_string(1 + pick(4)));
        ++m_moves;
    }

    void send(const std::string& line) {
        // Writing to a game that has gone fails; the next dump finds out how it ended.
        static_cast<void>(m_game->send(line + "\n"));
    }

    void finish() {
        if (!m_game) {
            return;
        }
        send("quit");
        m_game->closeInput();
        while (m_game->readLine()) {
        }
        const DriverProcess::Exit exit = m_game->wait();
        if (exit.status != 0) {
            fail("the game ended with status " + std::to_string(exit.status) + ", signal " +
                 std::to_string(exit.signal));
        }
    }

    void checkStore() {
        const OpenedStore opened = openStoreFile(m_store);
        if (!opened.open || opened.movedAside) {
            fail("the store does not open as it was left");
            return;
        }
        for (const std::string& problem : savedRecordProblems(opened.entries)) {
            fail(problem);
        }
    }

    float randomX() { return kVisibleLeft + std::uniform_real_distribution<float>(0.0f, kVisibleWidth)(m_random); }
    float randomY() { return std::uniform_real_distribution<float>(0.0f, kVisibleHeight)(m_random); }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }
    bool chance(int percent) { return static_cast<int>(pick(100)) < percent; }

    void fail(const std::string& message) {
        m_failures.push_back("player " + std::to_string(m_worker) + ", move " + std::to_string(m_moves) + " on " +
                             m_screen + ": " + message);
    }

    int m_worker;
    fs::path m_folder;
    fs::path m_store;
    std::mt19937 m_random;
    std::unique_ptr<DriverProcess> m_game;
    SceneDump m_dump;
    std::string m_screen;
    std::map<std::string, NodeCountRange> m_ranges;
    std::set<std::string> m_classesSeen;
    std::vector<std::string> m_failures;
    int m_moves = 0;
    int m_starts = 0;
};

} // namespace

TEST(RandomPlayThrough, ThousandsOfRandomMovesLeaveNoLeakAndRestorableRecords) {
    std::vector<std::unique_ptr<ScopedTempDirectory>> folders;
    std::vector<std::unique_ptr<RandomPlayer>> players;
    for (int worker = 0; worker < kWorkers; ++worker) {
        folders.push_back(std::make_unique<ScopedTempDirectory>());
        players.push_back(std::make_unique<RandomPlayer>(worker, folders.back()->path()));
    }
    std::vector<std::thread> threads;
    for (std::unique_ptr<RandomPlayer>& player : players) {
        threads.emplace_back([&player] { player->play(kMovesPerWorker); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    std::set<std::string> seen;
    for (const std::unique_ptr<RandomPlayer>& player : players) {
        for (const std::string& failure : player->failures()) {
            ADD_FAILURE() << failure;
        }
        EXPECT_EQ(player->moves(), kMovesPerWorker);
        seen.insert(player->classesSeen().begin(), player->classesSeen().end());
    }
    // The walk must really reach every screen and popup.
    for (const std::set<std::string>* wanted : {&kScreens, &kPopups}) {
        for (const std::string& name : *wanted) {
            EXPECT_EQ(seen.count(name), 1U) << name << " was never shown";
        }
    }
}
