// Kills the real game with SIGKILL at random moments and checks the store file it leaves behind.
//
// The first test changes settings and saves the puzzle with the back key. The script acknowledges
// every step on standard output (`echo` after writes, the whole store after a save), so the test
// knows the last step that completed: after the kill, every key must hold what the steps up to
// that one wrote, except the keys of the one step in flight, which may hold their old or their
// new value.
//
// The second test finds words on a 12 x 12 puzzle, acknowledging each find, and kills the game
// between finds, in the middle of one, or as it goes to the background: the stored puzzle must
// hold every word found before the kill (and the one in flight or not), in the order found, with
// the other words still to find and the same letters, so never a mix of two saves.
#include "DriverProcess.hpp"
#include "GridSizeModes.hpp"
#include "LetterGrid.hpp"
#include "LevelInfo.hpp"
#include "PuzzleRecord.hpp"
#include "SceneDump.hpp"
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
#include <regex>
#include <set>
#include <sstream>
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
    // A new puzzle is counted as played with its first record, in the same transaction.
    if (key == SettingsKeys::kStatsPuzzlesPlayed) {
        const int* played = std::get_if<int>(&value);
        return played != nullptr && *played >= 1;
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
        // A save is one transaction, and a category and grid size keep their grid once saved, so
        // the record's words must read in it whichever save the kill left.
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

// --- Kills between found words ---------------------------------------------------------------

constexpr int kFindRoundsPerWorker = 30;
constexpr int kFindCategory = 7;
constexpr int kFindCellsPerSide = 12;
// A round finds at most this many words, and always leaves two, so the puzzle is never finished.
constexpr std::size_t kFindsPerRound = 4;
constexpr std::size_t kWordsLeftUnfound = 2;
// Real-time spreads of a kill after the last phase of a find or the background call was sent:
// about the time a save takes, and about the time a whole drag takes.
constexpr std::size_t kSaveSpreadMicroseconds = 3000;
constexpr std::size_t kDragSpreadMicroseconds = 40000;
// The phone's 180 x 320 points at one pixel each: the same layout as a real phone, drawn quickly.
constexpr const char* kSmallFrame = "180x320";

// The record of the puzzle the rounds play, as the store file holds it.
struct StoredPuzzle {
    bool present = false;
    std::vector<std::string> remaining;
    std::vector<std::string> found;
    std::string grid;
    std::optional<int> time;
};

std::vector<std::string> wordTexts(const std::string& listText) {
    std::vector<std::string> texts;
    for (const WordObject& word : PuzzleRecord::parseWordVector(listText)) {
        texts.push_back(word.word);
    }
    return texts;
}

std::string stringAt(const StoreSnapshot& snapshot, const std::string& key) {
    const auto found = snapshot.find(key);
    const std::string* text = found != snapshot.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text != nullptr ? *text : std::string();
}

StoredPuzzle storedPuzzle(const StoreSnapshot& snapshot, std::string_view mode) {
    StoredPuzzle puzzle;
    puzzle.grid = stringAt(snapshot, SettingsKeys::savedGrid(kFindCategory, mode));
    puzzle.present = !puzzle.grid.empty();
    // Without a grid the lists are those of a puzzle given up; the next one starts afresh.
    if (!puzzle.present) {
        return puzzle;
    }
    puzzle.remaining = wordTexts(stringAt(snapshot, SettingsKeys::savedWordVector(kFindCategory, mode)));
    puzzle.found = wordTexts(stringAt(snapshot, SettingsKeys::savedFoundWordVector(kFindCategory, mode)));
    const auto time = snapshot.find(SettingsKeys::savedTime(kFindCategory, mode));
    if (time != snapshot.end() && std::holds_alternative<int>(time->second)) {
        puzzle.time = std::get<int>(time->second);
    }
    return puzzle;
}

// The grid text the game stores for the letters a board shows.
std::string gridTextOf(const Board& board) {
    LetterGrid grid = makeEmptyLetterGrid(board.size + 1);
    for (int x = 0; x < board.size; ++x) {
        for (int y = 0; y < board.size; ++y) {
            grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                std::string(1, board.letters[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
        }
    }
    return PuzzleRecord::getGridJsonString(grid, board.size + 1);
}

// The seconds the countdown shows ("MM : SS"), or none before its first tick.
std::optional<int> shownSeconds(const SceneDump& dump) {
    static const std::regex clock(R"((\d\d) : (\d\d))");
    const DumpNode* label =
        dump.find([](const DumpNode& node) { return node.type == "Label" && std::regex_match(node.text, clock); });
    std::smatch parts;
    if (label == nullptr || !std::regex_match(label->text, parts, clock)) {
        return std::nullopt;
    }
    return std::stoi(parts[1]) * 60 + std::stoi(parts[2]);
}

// The four numbers of a board's "X1 Y1 X2 Y2" drag.
struct DragLine {
    float fromX = 0.0f;
    float fromY = 0.0f;
    float toX = 0.0f;
    float toY = 0.0f;
};

DragLine dragLineOf(const std::string& text) {
    DragLine line;
    std::istringstream(text) >> line.fromX >> line.fromY >> line.toX >> line.toY;
    return line;
}

// Everything of a drag but the finger's release, which is what finds the word and stores it.
std::string dragUntilRelease(const DragLine& line) {
    constexpr int kSteps = 8;
    std::ostringstream script;
    script << "down " << line.fromX << ' ' << line.fromY << '\n';
    for (int step = 1; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(kSteps);
        script << "move " << line.fromX + (line.toX - line.fromX) * t << ' ' << line.fromY + (line.toY - line.fromY) * t
               << '\n';
    }
    return script.str();
}

std::string release(const DragLine& line) {
    std::ostringstream script;
    script << "up " << line.toX << ' ' << line.toY << '\n';
    return script.str();
}

// One worker: its own store file and puzzle, found word by word over many killed runs.
class FindRounds {
public:
    FindRounds(int worker, const fs::path& folder)
        : m_folder(folder), m_store(folder / "settings.sqlite"),
          m_mode(*GridSizeModes::forCellsPerSide(kFindCellsPerSide)),
          m_random(static_cast<std::uint32_t>(0xf1d0000 + worker)) {
        writeStoreFile(m_store, {
                                    {std::string(SettingsKeys::kTotalCoins), 100},
                                    {std::string(SettingsKeys::kLevelNumber), kFindCategory},
                                    {std::string(SettingsKeys::kLevelCategory), LevelInfo::categoryName(kFindCategory)},
                                    {std::string(SettingsKeys::kLevelMode), std::string(m_mode.mode)},
                                    {std::string(SettingsKeys::kGridSize), m_mode.gridRow},
                                    {std::string(SettingsKeys::kCurrentLevelMaxTime), m_mode.maxTimeMinutes},
                                    {std::string(SettingsKeys::kCurrentLevelTime), 0},
                                });
    }

    void run(int rounds) {
        for (int round = 0; round < rounds && m_failures.size() < 5; ++round) {
            runOnce(round);
        }
    }

    [[nodiscard]] const std::vector<std::string>& failures() const { return m_failures; }
    [[nodiscard]] int acknowledgedFinds() const { return m_acknowledgedFinds; }
    [[nodiscard]] int findsInFlightStored() const { return m_findsInFlightStored; }
    [[nodiscard]] int findsInFlightLost() const { return m_findsInFlightLost; }
    [[nodiscard]] int backgroundsChecked() const { return m_backgroundsChecked; }

private:
    // What happens at the kill point, once the acknowledged finds are done.
    enum class Kill { BetweenFinds, DuringASave, DuringADrag, AfterTheBackground, DuringTheBackground };

    void runOnce(int round) {
        StoredPuzzle before = storedPuzzle(openStoreFile(m_store).entries, m_mode.mode);
        if (before.present && before.remaining.size() <= kWordsLeftUnfound) {
            // Nearly finished: start the next rounds on a new puzzle.
            writeStoreFile(m_store, {{SettingsKeys::savedGrid(kFindCategory, m_mode.mode), std::string()}});
            before = StoredPuzzle{};
        }
        std::unique_ptr<DriverProcess> game =
            DriverProcess::start({"--headless", "--frame-size", kSmallFrame, "--settings", m_store.string(), "--seed",
                                  std::to_string(round), "--start", "game", "--script", "-"},
                                 m_folder / "stderr.txt");
        if (!game) {
            fail(round, "the game did not start");
            return;
        }
        const std::optional<Board> board = boardShown(*game);
        if (!board) {
            fail(round, "no board on the game screen");
            return;
        }
        if (before.present && (board->words != before.remaining || gridTextOf(*board) != before.grid)) {
            fail(round, "the board is not the stored puzzle");
            return;
        }

        std::vector<std::string> order = board->words;
        std::shuffle(order.begin(), order.end(), m_random);
        const std::size_t finds = pick(1 + std::min(kFindsPerRound, order.size() - kWordsLeftUnfound));
        std::vector<std::string> acknowledged;
        for (std::size_t i = 0; i < finds; ++i) {
            const DragLine line = dragLineOf(board->dragFor(order[i]).value_or(""));
            if (!game->send(dragUntilRelease(line) + release(line) + "echo found\n") ||
                game->readLine() != std::optional<std::string>("found")) {
                fail(round, "no acknowledgement of finding " + order[i]);
                return;
            }
            acknowledged.push_back(order[i]);
        }
        m_acknowledgedFinds += static_cast<int>(acknowledged.size());

        const Kill kill = static_cast<Kill>(pick(5));
        const std::string inFlight = kill == Kill::DuringASave || kill == Kill::DuringADrag ? order[finds] : "";
        std::optional<int> backgroundSeconds;
        const DragLine line = dragLineOf(board->dragFor(order[finds]).value_or(""));
        switch (kill) {
        case Kill::BetweenFinds:
            break;
        case Kill::DuringASave:
            // The release is what stores: wait for the drag to arrive, then kill as it is let go.
            game->send(dragUntilRelease(line) + "echo moved\n");
            static_cast<void>(game->readLine());
            game->send(release(line));
            sleepUpTo(kSaveSpreadMicroseconds);
            break;
        case Kill::DuringADrag:
            game->send(dragUntilRelease(line) + release(line));
            sleepUpTo(kDragSpreadMicroseconds);
            break;
        case Kill::AfterTheBackground: {
            game->send("wait 1.1\nbackground\ndump\n");
            const std::optional<std::string> dumped = game->readLine();
            const std::optional<SceneDump> dump = dumped ? parseSceneDump(*dumped) : std::nullopt;
            backgroundSeconds = dump ? shownSeconds(*dump) : std::nullopt;
            if (!backgroundSeconds) {
                fail(round, "no countdown shown as the game went to the background");
                return;
            }
            break;
        }
        case Kill::DuringTheBackground:
            game->send("wait 1.1\necho waited\n");
            static_cast<void>(game->readLine());
            game->send("background\n");
            sleepUpTo(kSaveSpreadMicroseconds);
            break;
        }
        game->kill();
        if (game->wait().signal != SIGKILL) {
            fail(round, "the game ended by itself before the kill");
            return;
        }
        check(round, before, *board, acknowledged, inFlight, backgroundSeconds);
    }

    std::optional<Board> boardShown(DriverProcess& game) {
        if (!game.send("dump\n")) {
            return std::nullopt;
        }
        const std::optional<std::string> line = game.readLine();
        const std::optional<SceneDump> dump = line ? parseSceneDump(*line) : std::nullopt;
        if (!dump || dump->screen() != "GameSceneNew") {
            return std::nullopt;
        }
        return boardOf(*dump);
    }

    void check(int round, const StoredPuzzle& before, const Board& board, const std::vector<std::string>& acknowledged,
               const std::string& inFlight, std::optional<int> backgroundSeconds) {
        const OpenedStore opened = openStoreFile(m_store);
        if (!opened.open || opened.movedAside) {
            fail(round, opened.open ? "the store was moved aside as corrupt" : "the store does not open");
            return;
        }
        for (const std::string& problem : savedRecordProblems(opened.entries)) {
            fail(round, problem);
        }
        const StoredPuzzle after = storedPuzzle(opened.entries, m_mode.mode);
        // A new puzzle is stored first when a word is found or the game goes to the background.
        const bool storedSince = !acknowledged.empty() || backgroundSeconds.has_value();
        if (!after.present) {
            if (before.present || storedSince) {
                fail(round, "the puzzle's record is gone");
            }
            return;
        }
        if (after.grid != gridTextOf(board)) {
            fail(round, "the stored letters are not those of the puzzle played");
        }
        std::vector<std::string> found = before.found;
        found.insert(found.end(), acknowledged.begin(), acknowledged.end());
        const bool inFlightStored = !inFlight.empty() && after.found.size() == found.size() + 1;
        if (inFlightStored) {
            found.push_back(inFlight);
        }
        m_findsInFlightStored += inFlightStored ? 1 : 0;
        m_findsInFlightLost += !inFlight.empty() && !inFlightStored ? 1 : 0;
        if (after.found != found) {
            fail(round, "found words stored as " + joined(after.found) + ", expected " + joined(found));
        }
        std::vector<std::string> remaining;
        std::copy_if(board.words.begin(), board.words.end(), std::back_inserter(remaining),
                     [&found](const auto& word) { return std::find(found.begin(), found.end(), word) == found.end(); });
        if (after.remaining != remaining) {
            fail(round, "words to find stored as " + joined(after.remaining) + ", expected " + joined(remaining));
        }
        if (backgroundSeconds) {
            ++m_backgroundsChecked;
            if (after.time != backgroundSeconds) {
                fail(round, "the background stored " + std::to_string(after.time.value_or(-1)) +
                                " s left; the clock showed " + std::to_string(*backgroundSeconds));
            }
        } else if (!after.time || *after.time < 0 || *after.time > m_mode.maxTimeMinutes * 60) {
            fail(round, "stored time " + std::to_string(after.time.value_or(-1)));
        }
    }

    static std::string joined(const std::vector<std::string>& words) {
        std::string text = "[";
        for (const std::string& word : words) {
            text += (text.size() > 1 ? " " : "") + word;
        }
        return text + "]";
    }

    void sleepUpTo(std::size_t microseconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(pick(microseconds)));
    }

    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_random); }

    void fail(int round, const std::string& message) {
        m_failures.push_back("find run " + std::to_string(round) + ": " + message);
    }

    fs::path m_folder;
    fs::path m_store;
    GridSizeMode m_mode;
    std::mt19937 m_random;
    std::vector<std::string> m_failures;
    int m_acknowledgedFinds = 0;
    int m_findsInFlightStored = 0;
    int m_findsInFlightLost = 0;
    int m_backgroundsChecked = 0;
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

TEST(CrashSafety, KilledBetweenFoundWordsRestoresEveryWordFoundAndNeverAMixOfTwoSaves) {
    std::vector<std::unique_ptr<ScopedTempDirectory>> folders;
    std::vector<std::unique_ptr<FindRounds>> workers;
    for (int worker = 0; worker < kWorkers; ++worker) {
        folders.push_back(std::make_unique<ScopedTempDirectory>());
        workers.push_back(std::make_unique<FindRounds>(worker, folders.back()->path()));
    }
    std::vector<std::thread> threads;
    for (std::unique_ptr<FindRounds>& worker : workers) {
        threads.emplace_back([&worker] { worker->run(kFindRoundsPerWorker); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }

    int acknowledged = 0;
    int inFlight = 0;
    int backgrounds = 0;
    for (const std::unique_ptr<FindRounds>& worker : workers) {
        for (const std::string& failure : worker->failures()) {
            ADD_FAILURE() << failure;
        }
        acknowledged += worker->acknowledgedFinds();
        inFlight += worker->findsInFlightStored() + worker->findsInFlightLost();
        backgrounds += worker->backgroundsChecked();
    }
    // The rounds must really find words, kill finds in flight and check background saves.
    EXPECT_GT(acknowledged, kWorkers * kFindRoundsPerWorker / 2);
    EXPECT_GT(inFlight, 0);
    EXPECT_GT(backgrounds, 0);
}
