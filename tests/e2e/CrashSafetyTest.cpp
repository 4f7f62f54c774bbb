// Kills the real game with SIGKILL at random moments while it changes settings and saves its
// puzzle, then checks the store file it leaves behind. The script acknowledges every step on
// standard output (`echo` after writes, the whole store after a save), so the test knows the
// last step that completed: after the kill, every key must hold what the steps up to that one
// wrote, except the keys of the one step in flight, which may hold their old or their new value.
#include "DriverProcess.hpp"
#include "GridSizeModes.hpp"
#include "LetterGrid.hpp"
#include "LevelInfo.hpp"
#include "PuzzleRecord.hpp"
#include "ScopedTempDirectory.hpp"
#include "SettingsKeys.hpp"
#include "StoreSnapshot.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWorkers = 2;
constexpr int kKillsPerWorker = 100;
constexpr int kStepsPerRun = 40;
// Real-time spreads of the kill after an acknowledgement: about one step of writes, and about
// the time the game takes to save its puzzle and leave the screen.
constexpr std::size_t kStepWindowMicroseconds = 300;
constexpr std::size_t kSaveWindowMicroseconds = 3000;
// Few categories and sizes, so saved records are restored and saved over again.
constexpr std::array<int, 3> kCategories = {1, 9, 22};
constexpr std::array<int, 3> kCellsPerSide = {5, 8, 12};

// One step of a run: a few writes of distinct keys, or the back key on the game screen, which
// saves its puzzle and leaves for the level selection.
struct Step {
    StoreSnapshot writes;
    bool savesPuzzle = false;
};

// The category and grid size a run plays, written to the store before it starts.
struct Puzzle {
    int level = 1;
    GridSizeMode mode;
};

std::string scriptLine(const std::string& key, const StoreValue& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return "set " + key + " int " + std::to_string(*number) + "\n";
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        return "set " + key + " bool " + (*flag ? "true\n" : "false\n");
    }
    return "set " + key + " string " + std::get<std::string>(value) + "\n";
}

// Each step ends with its acknowledgement: its number, or after a save the whole store, which
// also tells the test what the game saved.
std::string scriptOf(const std::vector<Step>& steps) {
    std::string script = "echo 0\n";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].savesPuzzle) {
            script += "key back\nsettings\n";
            continue;
        }
        for (const auto& [key, value] : steps[i].writes) {
            script += scriptLine(key, value);
        }
        script += "echo " + std::to_string(i + 1) + "\n";
    }
    return script;
}

// The five keys of a saved record, each with a check that a value could have been written by
// the game for this puzzle.
bool isPlausibleRecordValue(const Puzzle& puzzle, const std::string& key, const StoreValue& value) {
    const int level = puzzle.level;
    const std::string_view mode = puzzle.mode.mode;
    const auto* text = std::get_if<std::string>(&value);
    if (key == SettingsKeys::savedGridSize(level, mode)) {
        return value == StoreValue(puzzle.mode.gridRow);
    }
    if (key == SettingsKeys::savedTime(level, mode)) {
        const int* seconds = std::get_if<int>(&value);
        return seconds != nullptr && *seconds >= 0 && *seconds <= puzzle.mode.maxTimeMinutes * 60;
    }
    if (key == SettingsKeys::savedWordVector(level, mode) || key == SettingsKeys::savedFoundWordVector(level, mode)) {
        return text != nullptr && (text->empty() || !PuzzleRecord::parseWordVector(*text).empty());
    }
    if (key == SettingsKeys::savedGrid(level, mode)) {
        LetterGrid grid = makeEmptyLetterGrid(puzzle.mode.gridRow);
        return text != nullptr && PuzzleRecord::parseGrid(*text, puzzle.mode.cellsPerSide, grid);
    }
    return false;
}

// One worker: its own store file, killing its own runs of the game one after another.
class KillRounds {
public:
    KillRounds(int worker, const fs::path& folder)
        : m_folder(folder), m_store(folder / "settings.sqlite"),
          m_random(static_cast<std::uint32_t>(0x5eed0000 + worker)) {
        // Past the first run, so starting writes nothing of its own.
        m_expected = {{std::string(SettingsKeys::kTotalCoins), 100}};
        writeStoreFile(m_store, m_expected);
    }

    void run(int rounds) {
        for (int round = 0; round < rounds && m_failures.size() < 5; ++round) {
            runOnce(round);
        }
    }

    [[nodiscard]] const std::vector<std::string>& failures() const { return m_failures; }
    [[nodiscard]] int killsInFlight() const { return m_killsInFlight; }
    [[nodiscard]] int savesSeen() const { return m_savesSeen; }

private:
    void runOnce(int round) {
        const Puzzle puzzle = choosePuzzle();
        const std::vector<Step> steps = makeSteps();
        // Ack 0 is the store as the game started; ack i follows step i - 1.
        const KillPoint killPoint = chooseKillPoint(steps);

        std::unique_ptr<DriverProcess> game =
            DriverProcess::start({"--headless", "--settings", m_store.string(), "--seed", std::to_string(round),
                                  "--start", "game", "--script", "-"},
                                 m_folder / "stderr.txt");
        if (!game) {
            fail(round, "the game did not start");
            return;
        }
        game->send(scriptOf(steps));
        // `model` follows the acknowledged steps: the store as it must be after the last one.
        StoreSnapshot model = m_expected;
        std::size_t acks = 0;
        bool killed = false;
        if (killPoint.acks == 0) {
            killAfter(*game, killPoint.delay);
            killed = true;
        }
        while (const std::optional<std::string> line = game->readLine()) {
            if (!acknowledge(round, steps, acks, *line, model)) {
                break;
            }
            ++acks;
            if (!killed && acks == killPoint.acks) {
                killAfter(*game, killPoint.delay);
                killed = true;
            }
        }
        game->kill();
        const DriverProcess::Exit exit = game->wait();
        if (!killed || exit.signal != SIGKILL) {
            fail(round, "the game ended by itself (status " + std::to_string(exit.status) + ", signal " +
                            std::to_string(exit.signal) + ") before the kill");
            return;
        }
        // The step after the last acknowledged one was in flight.
        const Step* inFlight = acks >= 1 && acks <= steps.size() ? &steps[acks - 1] : nullptr;
        check(round, puzzle, model, inFlight, steps, acks);
    }

    // Applies acknowledgement `index` (0 is the start) to `model`; false when it is not one.
    bool acknowledge(int round, const std::vector<Step>& steps, std::size_t index, const std::string& line,
                     StoreSnapshot& model) {
        if (index == 0 || !steps[index - 1].savesPuzzle) {
            if (line != std::to_string(index)) {
                fail(round, "expected acknowledgement " + std::to_string(index) + ", got '" + line.substr(0, 80) + "'");
                return false;
            }
            if (index > 0) {
                for (const auto& [key, value] : steps[index - 1].writes) {
                    model[key] = value;
                }
            }
            return true;
        }
        std::optional<StoreSnapshot> printed = parseSettingsJson(line);
        if (!printed) {
            fail(round, "expected the store, got '" + line.substr(0, 80) + "'");
            return false;
        }
        model = std::move(*printed);
        return true;
    }

    // When to kill: after reading some number of acknowledgements (anywhere from before the
    // start to after the last step), then after a short real-time delay; in a third of the runs
    // that save, as the save begins, with the delay spread over the time a save takes.
    struct KillPoint {
        std::size_t acks = 0;
        std::chrono::microseconds delay{0};
    };

    KillPoint chooseKillPoint(const std::vector<Step>& steps) {
        const auto save = std::find_if(steps.begin(), steps.end(), [](const Step& step) { return step.savesPuzzle; });
        if (save != steps.end() && pick(3) == 0) {
            return {static_cast<std::size_t>(save - steps.begin()) + 1,
                    std::chrono::microseconds(pick(kSaveWindowMicroseconds))};
        }
        return {std::uniform_int_distribution<std::size_t>(0, steps.size() + 1)(m_random),
                std::chrono::microseconds(pick(kStepWindowMicroseconds))};
    }

    Puzzle choosePuzzle() {
        Puzzle puzzle;
        puzzle.level = kCategories[pick(kCategories.size())];
        puzzle.mode = *GridSizeModes::forCellsPerSide(kCellsPerSide[pick(kCellsPerSide.size())]);
        // The game reads its puzzle from these keys as it starts; the test writes them itself.
        const StoreSnapshot choice = {
            {std::string(SettingsKeys::kLevelNumber), puzzle.level},
            {std::string(SettingsKeys::kLevelCategory), LevelInfo::categoryName(puzzle.level)},
            {std::string(SettingsKeys::kLevelMode), std::string(puzzle.mode.mode)},
            {std::string(SettingsKeys::kGridSize), puzzle.mode.gridRow},
            {std::string(SettingsKeys::kCurrentLevelMaxTime), puzzle.mode.maxTimeMinutes},
            {std::string(SettingsKeys::kCurrentLevelTime), 0},
        };
        writeStoreFile(m_store, choice);
        for (const auto& [key, value] : choice) {
            m_expected[key] = value;
        }
        m_puzzle = puzzle;
        return puzzle;
    }

    std::vector<Step> makeSteps() {
        std::vector<Step> steps(kStepsPerRun);
        // Most runs save their puzzle once, somewhere along the way.
        if (pick(5) != 0) {
            steps[pick(steps.size())].savesPuzzle = true;
        }
        for (Step& step : steps) {
            const std::size_t writes = step.savesPuzzle ? 0 : 1 + pick(3);
            while (step.writes.size() < writes) {
                step.writes.insert(randomWrite());
            }
        }
        return steps;
    }

    // A write to one of a few game keys and test keys, with strings long enough to span
    // several database pages.
    std::pair<std::string, StoreValue> randomWrite() {
        switch (pick(5)) {
        case 0:
            return {std::string(SettingsKeys::kTotalCoins), static_cast<int>(pick(1'000'000))};
        case 1:
            return {std::string(SettingsKeys::kSoundsEnabled), pick(2) == 1};
        case 2:
            return {"crash-count-" + std::to_string(pick(4)), static_cast<int>(m_random())};
        default: {
            std::string text(1 + pick(1500), ' ');
            for (char& c : text) {
                c = static_cast<char>('!' + pick(94));
            }
            return {"crash-note-" + std::to_string(pick(4)), text};
        }
        }
    }

    void check(int round, const Puzzle& puzzle, const StoreSnapshot& model, const Step* inFlight,
               const std::vector<Step>& steps, std::size_t acks) {
        const OpenedStore opened = openStoreFile(m_store);
        if (!opened.open || opened.movedAside) {
            fail(round, opened.open ? "the store was moved aside as corrupt" : "the store does not open");
            return;
        }
        std::set<std::string> keys;
        for (const StoreSnapshot* snapshot : {&model, &opened.entries}) {
            for (const auto& entry : *snapshot) {
                keys.insert(entry.first);
            }
        }
        for (const std::string& key : keys) {
            const std::optional<StoreValue> old = valueOf(model, key);
            const std::optional<StoreValue> now = valueOf(opened.entries, key);
            if (now == old || (inFlight != nullptr && isNewValue(*inFlight, puzzle, key, now))) {
                continue;
            }
            fail(round, "key '" + key + "' holds " + describe(now) + ", expected " + describe(old) +
                            (inFlight != nullptr ? " or the value being written" : ""));
        }
        if (inFlight != nullptr) {
            ++m_killsInFlight;
        }
        const auto completed = steps.begin() + static_cast<std::ptrdiff_t>(acks == 0 ? 0 : acks - 1);
        if (std::any_of(steps.begin(), completed, [](const Step& step) { return step.savesPuzzle; })) {
            ++m_savesSeen;
        }
        // A torn save can leave a mix of old and new keys of one record; as a category and grid
        // size keep their grid once saved, its words must still read in it.
        for (const std::string& problem : savedRecordProblems(opened.entries)) {
            fail(round, problem);
        }
        m_expected = opened.entries;
    }

    static std::optional<StoreValue> valueOf(const StoreSnapshot& snapshot, const std::string& key) {
        const auto found = snapshot.find(key);
        return found != snapshot.end() ? std::optional<StoreValue>(found->second) : std::nullopt;
    }

    static bool isNewValue(const Step& step, const Puzzle& puzzle, const std::string& key,
                           const std::optional<StoreValue>& now) {
        if (!now) {
            return false;
        }
        const auto written = step.writes.find(key);
        if (written != step.writes.end()) {
            return written->second == *now;
        }
        return step.savesPuzzle && isPlausibleRecordValue(puzzle, key, *now);
    }

    static void killAfter(DriverProcess& game, std::chrono::microseconds delay) {
        std::this_thread::sleep_for(delay);
        game.kill();
    }

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }

    void fail(int round, const std::string& message) {
        m_failures.push_back("run " + std::to_string(round) + " (Level-" + std::to_string(m_puzzle.level) + "-" +
                             std::string(m_puzzle.mode.mode) + "): " + message);
    }

    fs::path m_folder;
    fs::path m_store;
    std::mt19937 m_random;
    StoreSnapshot m_expected;
    Puzzle m_puzzle;
    std::vector<std::string> m_failures;
    int m_killsInFlight = 0;
    int m_savesSeen = 0;
};

} // namespace

TEST(CrashSafety, KilledGameLeavesEveryCompletedWriteAndOldOrNewValues) {
    std::vector<std::unique_ptr<ScopedTempDirectory>> folders;
    std::vector<std::unique_ptr<KillRounds>> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
        folders.push_back(std::make_unique<ScopedTempDirectory>());
        workers.push_back(std::make_unique<KillRounds>(worker, folders.back()->path()));
    }
    std::vector<std::thread> threads;
    for (std::unique_ptr<KillRounds>& worker : workers) {
        threads.emplace_back([&worker] { worker->run(kKillsPerWorker); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    int inFlight = 0;
    int saves = 0;
    for (const std::unique_ptr<KillRounds>& worker : workers) {
        for (const std::string& failure : worker->failures()) {
            ADD_FAILURE() << failure;
        }
        inFlight += worker->killsInFlight();
        saves += worker->savesSeen();
    }
    // The kills must really land among the steps, and saves must really complete.
    EXPECT_GT(inFlight, 0);
    EXPECT_GT(saves, kWorkers * kKillsPerWorker / 10);
}
