// Starts the real game on bad input of each kind (settings stores that are garbage, damaged,
// read-only or in a read-only folder, another program's, or beside another database's journal;
// a saved puzzle edited far off its grid, a word list that is missing or not JSON, a missing
// picture or sound) and plays it from the title through a category and a grid size to the game
// screen, finding a word where the word list allows and leaving with the back key. Each case must
// play through with exactly one log line more than a run on good input, naming the problem, and
// show the player the notice the problem calls for (and none where it calls for none).
#include "DriverProcess.hpp"
#include "SceneDump.hpp"
#include "ScopedTempDirectory.hpp"
#include "StoreFileFaults.hpp"
#include "StoreHealthNotice.hpp"
#include "StoreSnapshot.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr const char* kWordList = "content/veka_tolmik_eng.json";
constexpr int kCoins = 250;

// Where one run of the game reads from, set up by each case.
struct RunInput {
    fs::path store;
    fs::path assets = VT_RESOURCES_DIR;
    /// The game's executable; empty for the one built with the tests.
    fs::path executable;
    /// A command the game is started under (dropping root for the read-only case).
    std::vector<std::string> launcher;
    /// Where a run as another user writes its sanitizer reports, when it cannot reach the folder
    /// the options name; they are handed on there after the run.
    fs::path sanitizerReports;
    /// Without --headless the game has its real audio engine (over SDL's dummy device), which
    /// is what notices a missing sound.
    bool headless = true;
};

struct BadInput {
    const char* name;
    /// Prepares the store and assets of `setup` inside `folder`.
    std::function<void(RunInput& setup, const fs::path& folder)> prepare;
    /// A piece of the one extra log line the problem gives.
    const char* logLine;
    /// Whether the game screen has words to find (not without a word list: then the puzzle is
    /// complete at once and the result screen follows).
    bool hasWords = true;
    /// The coin balance the game screen must show.
    int coins = kCoins;
    /// Whether the game screen's hint button is tapped first, which must show no hint tile.
    bool tapsHintInVain = false;
    /// What the notice over the title must say; none for no notice.
    const char* notice = nullptr;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const BadInput& input, std::ostream* out) {
    *out << input.name;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The lines of `lines` beyond those of `baseline`, each baseline line taking away one match.
std::vector<std::string> extraLines(std::vector<std::string> lines, const std::vector<std::string>& baseline) {
    for (const std::string& known : baseline) {
        const auto found = std::find(lines.begin(), lines.end(), known);
        if (found != lines.end()) {
            lines.erase(found);
        }
    }
    return lines;
}

void goodStore(RunInput& setup, const fs::path& folder) {
    setup.store = folder / "settings.sqlite";
    writeStoreFile(setup.store, {{"total-coins", kCoins}});
}

void runAsNobody(RunInput& setup, const fs::path& folder);

// A good store of 20 rows: the coins and 19 keys "key-00" to "key-18".
void twentyRowStore(RunInput& setup, const fs::path& folder) {
    setup.store = folder / "settings.sqlite";
    StoreSnapshot rows = {{"total-coins", kCoins}};
    for (int i = 0; i < 19; ++i) {
        rows[(i < 10 ? "key-0" : "key-") + std::to_string(i)] = i;
    }
    writeStoreFile(setup.store, rows);
}

// A good store in a folder that cannot be written, read by whoever cannot write it.
void storeInReadOnlyFolder(RunInput& setup, const fs::path& folder, bool walMode) {
    const fs::path data = folder / "data";
    fs::create_directory(data);
    goodStore(setup, data);
    if (walMode) {
        // As the builds before this one left every store: in WAL mode, which read-only needs a
        // "-shm" for that cannot be made here.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(setup.store.c_str(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() == 0) {
        runAsNobody(setup, folder);
    }
}

// A copy of the packaged assets to damage.
fs::path copyAssets(RunInput& setup, const fs::path& folder) {
    const fs::path copy = folder / "Resources";
    fs::copy(VT_RESOURCES_DIR, copy, fs::copy_options::recursive);
    setup.assets = copy;
    return copy;
}

// --- A run as nobody ------------------------------------------------------------------------------

constexpr const char* kSanitizerOptions[] = {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"};

// Whether every folder above `path` lets other users through, so nobody can reach what is in it.
bool othersCanReach(const fs::path& path) {
    for (fs::path folder = path; folder.has_relative_path(); folder = folder.parent_path()) {
        if ((fs::status(folder).permissions() & fs::perms::others_exec) == fs::perms::none) {
            return false;
        }
    }
    return true;
}

// The folder the sanitizer options' log_path writes to, or none.
std::optional<fs::path> sanitizerLogFolder() {
    for (const char* name : kSanitizerOptions) {
        const char* value = std::getenv(name);
        std::istringstream options(value != nullptr ? value : "");
        for (std::string option; std::getline(options, option, ':');) {
            if (option.rfind("log_path=", 0) == 0) {
                return fs::path(option.substr(9)).parent_path();
            }
        }
    }
    return std::nullopt;
}

// `options` with every file it names moved inside `folder`, where nobody can reach it: the log
// goes to `reports`, a suppressions file is copied beside.
std::string optionsReachableByNobody(const std::string& options, const fs::path& folder, const fs::path& reports) {
    std::istringstream in(options);
    std::string rewritten;
    for (std::string option; std::getline(in, option, ':');) {
        if (option.rfind("log_path=", 0) == 0) {
            option = "log_path=" + (reports / fs::path(option.substr(9)).filename()).string();
        } else if (option.rfind("suppressions=", 0) == 0) {
            const fs::path original = option.substr(13);
            const fs::path copy = folder / original.filename();
            fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
            option = "suppressions=" + copy.string();
        }
        rewritten += (rewritten.empty() ? "" : ":") + option;
    }
    return rewritten;
}

// Root writes through any permission, so a read-only store is only read-only to another user:
// the game runs as nobody from a copy inside `folder`, which is opened to everyone. The clone
// it was built in may lie in a folder nobody cannot enter, so the executable, the assets and
// the sanitizer's files come along.
void runAsNobody(RunInput& setup, const fs::path& folder) {
    fs::permissions(folder, fs::perms::all);
    ASSERT_TRUE(othersCanReach(folder)) << folder << " lies in a folder other users cannot enter; "
                                        << "point TMPDIR at one they can";
    setup.executable = folder / "veka-tolmik";
    fs::copy_file(VT_APP_PATH, setup.executable, fs::copy_options::overwrite_existing);
    copyAssets(setup, folder);
    setup.sanitizerReports = folder / "sanitizer-reports";
    fs::create_directory(setup.sanitizerReports);
    fs::permissions(setup.sanitizerReports, fs::perms::all);
    setup.launcher = {"/usr/bin/env"};
    for (const char* name : kSanitizerOptions) {
        if (const char* value = std::getenv(name)) {
            setup.launcher.push_back(std::string(name) + "=" +
                                     optionsReachableByNobody(value, folder, setup.sanitizerReports));
        }
    }
    setup.launcher.insert(setup.launcher.end(),
                          {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
}

// Hands the reports of a run as nobody on to the folder the sanitizer options name, where the
// suite's own check finds them, and fails the test with each.
void handOnSanitizerReports(const RunInput& setup) {
    if (setup.sanitizerReports.empty()) {
        return;
    }
    const std::optional<fs::path> logFolder = sanitizerLogFolder();
    for (const fs::directory_entry& report : fs::directory_iterator(setup.sanitizerReports)) {
        ADD_FAILURE() << "sanitizer report " << report.path().filename() << ":\n" << readFile(report.path());
        if (logFolder) {
            fs::copy_file(report.path(), *logFolder / report.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
}

void execSql(const fs::path& file, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, &sqlite3_close);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, &error), SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
}

const BadInput kBadInputs[] = {
    {"GarbageStore",
     [](RunInput& setup, const fs::path& folder) {
         setup.store = folder / "settings.sqlite";
         std::mt19937 random(7);
         std::string bytes(4096, '\0');
         for (char& byte : bytes) {
             byte = static_cast<char>(random());
         }
         writeFile(setup.store, bytes);
     },
     "is not a settings database", true, 100, false, StoreHealthNotice::kLostText},
    {"DamagedStore",
     [](RunInput& setup, const fs::path& folder) {
         twentyRowStore(setup, folder);
         // The 11th of the 20 rows; the coins' row, the last, stays readable.
         StoreFileFaults::flipRowHeaderOnPageTwo(setup.store, 10);
     },
     "is damaged: 19 rows read back into a fresh store", true, kCoins, false, StoreHealthNotice::kLostText},
    {"ForeignJournal",
     [](RunInput& setup, const fs::path& folder) {
         twentyRowStore(setup, folder);
         StoreFileFaults::putForeignJournalBeside(setup.store, folder, 424242);
     },
     "does not belong to"},
    {"ReadOnlyStore",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         fs::permissions(setup.store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         if (geteuid() == 0) {
             runAsNobody(setup, folder);
         }
     },
     "cannot be written", true, kCoins, false, StoreHealthNotice::kNotSavedText},
    {"StoreInReadOnlyFolder",
     [](RunInput& setup, const fs::path& folder) { storeInReadOnlyFolder(setup, folder, false); }, "cannot be written",
     true, kCoins, false, StoreHealthNotice::kNotSavedText},
    {"WalStoreInReadOnlyFolder",
     [](RunInput& setup, const fs::path& folder) { storeInReadOnlyFolder(setup, folder, true); }, "cannot be written",
     true, kCoins, false, StoreHealthNotice::kNotSavedText},
    {"AnotherProgramsDatabase",
     [](RunInput& setup, const fs::path& folder) {
         setup.store = folder / "settings.sqlite";
         execSql(setup.store, "CREATE TABLE settings (id INTEGER PRIMARY KEY, name TEXT, data BLOB);"
                              "INSERT INTO settings (name, data) VALUES ('volume', x'0102'), ('theme', 'dark');"
                              "CREATE TABLE scores (player TEXT, points INTEGER);");
     },
     "moved aside", true, 100, false, StoreHealthNotice::kLostText},
    {"AnotherProgramsKeys",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         // Keys of the game under other types, keys of its own, and a type the game never writes.
         execSql(setup.store, "INSERT OR REPLACE INTO settings VALUES ('volume', 'real', 0.8), "
                              "('player', 'string', 'Ann'), ('level-number', 'string', 'three'), "
                              "('gridsize', 'bool', 1), ('level-mode', 'int', 7), ('sounds-enabled', 'int', 5), "
                              "('Level-1-Grid-5-grid', 'int', 3), ('Level-1-Grid-5-grid_size', 'string', '6');");
     },
     "unknown type"},
    {"MissingWordList",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         fs::remove(copyAssets(setup, folder) / kWordList);
     },
     "no word list at content/veka_tolmik_eng.json", false},
    {"WordListNotJson",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         writeFile(copyAssets(setup, folder) / kWordList, "ANIMALS: CAT, DOG {\x01\xff");
     },
     "word list does not parse", false},
    {"MissingPicture",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         fs::remove(copyAssets(setup, folder) / "background_main_page.png");
     },
     "background_main_page.png"},
    {"MissingSound",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         fs::remove(copyAssets(setup, folder) / "click.mp3");
         setup.headless = false;
     },
     "click.mp3"},
    {"SavedPositionsFarOffTheGrid",
     [](RunInput& setup, const fs::path& folder) {
         goodStore(setup, folder);
         // The 5 x 5 record of the first category, rows from the top HPXOF EUEYW NEKAG BZJVO CATQD,
         // edited outside the game: OWL, the hint word, and two found words lie far off the grid.
         const std::string grid = R"([["C","B","N","E","H"],["A","Z","E","U","P"],["T","J","K","E","X"],)"
                                  R"(["Q","V","A","Y","O"],["D","O","G","W","F"]])";
         writeStoreFile(
             setup.store,
             {{"Level-1-Grid-5-grid_size", 6},
              {"Level-1-Grid-5-time", 100},
              {"Level-1-Grid-5-grid", grid},
              {"Level-1-Grid-5-word_vector", R"([{"word":"OWL","x":2147483647,"y":2147483647,"dir":"right_up"},)"
                                             R"({"word":"CAT","x":0,"y":0,"dir":"right"}])"},
              {"Level-1-Grid-5-found_word_vector", R"([{"word":"DOG","x":2147483647,"y":0,"dir":"up"},)"
                                                   R"({"word":"HEN","x":0,"y":-2147483648,"dir":"down"}])"}});
     },
     "3 saved words of Level-1-Grid-5 do not lie on the grid", true, kCoins, true},
};

// One run of the game from the title to the game screen and back to the grid sizes, aimed at
// what the dump shows; every step that fails records why.
class PlayThrough {
public:
    PlayThrough(const RunInput& setup, const fs::path& errorFile) : m_errorFile(errorFile) {
        std::vector<std::string> arguments = {
            "--settings", setup.store.string(), "--assets", setup.assets.string(), "--seed", "11", "--script", "-"};
        std::vector<std::string> launcher = setup.launcher;
        if (setup.headless) {
            arguments.push_back("--headless");
        } else {
            // A window's accelerated renderer would load a GL driver that SDL unloads at the end
            // with memory the leak checker then blames on the game; the picture is not the
            // point here, the sound is.
            launcher.insert(launcher.begin(),
                            {"/usr/bin/env", "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
        }
        m_game = DriverProcess::start(arguments, errorFile, launcher, setup.executable);
    }

    /// Plays up to a tap on the 5 x 5 grid; returns what shows a second later, or none (with a
    /// test failure).
    std::optional<SceneDump> playToGrid() {
        if (!m_game) {
            return std::nullopt;
        }
        // No interstitial over the screens: this run is about the input, not the ads.
        send("ads launch never\nads ingame never\nwait 2.2");
        m_title = dump();
        if (!tapIn("SplashScene", [](const DumpNode& node) { return node.image == "play_button_new_1.png"; })) {
            return std::nullopt;
        }
        send("wait 0.8");
        if (!tapIn("HomeSceneNew", [](const DumpNode& node) { return node.hasTitle("Animals"); })) {
            return std::nullopt;
        }
        send("wait 0.8");
        if (!tapIn("LevelSelector", [](const DumpNode& node) { return node.hasTitle("Grid 5"); })) {
            return std::nullopt;
        }
        send("wait 1");
        return dump();
    }

    void send(const std::string& lines) { EXPECT_TRUE(m_game->send(lines + "\n")) << errors(); }

    std::optional<SceneDump> dump() {
        send("dump");
        const std::optional<std::string> line = m_game->readLine();
        std::optional<SceneDump> parsed = line ? parseSceneDump(*line) : std::nullopt;
        EXPECT_TRUE(parsed.has_value()) << "no dump; the game's errors:\n" << errors();
        return parsed;
    }

    /// The dump, when `expected` is the running screen.
    std::optional<SceneDump> screen(const std::string& expected) {
        std::optional<SceneDump> now = dump();
        if (now && now->screen() != expected) {
            ADD_FAILURE() << "on " << now->screen() << " instead of " << expected;
            return std::nullopt;
        }
        return now;
    }

    std::optional<StoreSnapshot> settings() {
        send("settings");
        const std::optional<std::string> line = m_game->readLine();
        return line ? parseSettingsJson(*line) : std::nullopt;
    }

    /// Ends the script and returns how the game ended.
    DriverProcess::Exit finish() {
        send("quit");
        m_game->closeInput();
        while (m_game->readLine()) {
        }
        return m_game->wait();
    }

    [[nodiscard]] std::string errors() const { return readFile(m_errorFile); }

    /// The texts of the notices over the title (the overlay's labels that speak of progress).
    [[nodiscard]] std::vector<std::string> titleNotices() const {
        std::vector<std::string> texts;
        if (m_title) {
            for (const DumpNode* label : m_title->findAll(
                     [](const DumpNode& node) {
                         return node.type == "Label" && node.text.find("rogress") != std::string::npos;
                     },
                     true)) {
                texts.push_back(label->text);
            }
        }
        return texts;
    }

private:
    bool tapIn(const std::string& expected, const std::function<bool(const DumpNode&)>& matches) {
        const std::optional<SceneDump> now = screen(expected);
        if (!now) {
            return false;
        }
        const DumpNode* target = now->find(matches);
        if (target == nullptr) {
            ADD_FAILURE() << "nothing to tap on " << expected;
            return false;
        }
        send("tap " + target->centreText());
        return true;
    }

    fs::path m_errorFile;
    std::unique_ptr<DriverProcess> m_game;
    std::optional<SceneDump> m_title;
};

// What a run on good input logs, per audio mode: the lines every run has.
const std::vector<std::string>& baselineLog(bool headless) {
    static std::map<bool, std::vector<std::string>> baselines;
    const auto known = baselines.find(headless);
    if (known != baselines.end()) {
        return known->second;
    }
    const ScopedTempDirectory folder;
    RunInput setup;
    goodStore(setup, folder.path());
    setup.headless = headless;
    PlayThrough run(setup, folder.path() / "stderr.txt");
    const std::optional<SceneDump> game = run.playToGrid();
    EXPECT_TRUE(game && game->screen() == "GameSceneNew");
    run.send("key back");
    EXPECT_EQ(run.finish().status, 0);
    return baselines[headless] = linesOf(run.errors());
}

// Checks the game screen's coins and grid, finds the first word the board spells and leaves
// with the back key.
void playOneWord(PlayThrough& run, const SceneDump& game, int coins) {
    EXPECT_TRUE(game.find([coins](const DumpNode& node) { return node.text == std::to_string(coins); }))
        << "the game screen does not show " << coins << " coins";
    const std::optional<Board> board = boardOf(game);
    ASSERT_TRUE(board.has_value()) << "no grid of letters on the game screen";
    EXPECT_EQ(board->size, 5);
    const auto spelled = std::find_if(board->words.begin(), board->words.end(), [&board](const std::string& candidate) {
        return board->dragFor(candidate).has_value();
    });
    ASSERT_NE(spelled, board->words.end()) << "no word of the list is on the board";
    const std::string word = *spelled;
    const std::optional<std::string> drag = board->dragFor(word);
    run.send("drag " + *drag);
    const std::optional<SceneDump> after = run.screen("GameSceneNew");
    ASSERT_TRUE(after.has_value());
    const std::optional<Board> left = boardOf(*after);
    ASSERT_TRUE(left.has_value());
    EXPECT_EQ(std::count(left->words.begin(), left->words.end(), word), 0) << word << " was not taken";
    run.send("key back");
    EXPECT_TRUE(run.screen("LevelSelector").has_value());
}

// Buys a hint for a word that has no letter on the grid: no hint tile may show.
void tapHintInVain(PlayThrough& run, const SceneDump& game) {
    const DumpNode* hint = game.find([](const DumpNode& node) { return node.image == "use_hints.png"; });
    ASSERT_NE(hint, nullptr) << "no hint button";
    run.send("tap " + hint->centreText() + "\nwait 0.2");
    const std::optional<SceneDump> after = run.screen("GameSceneNew");
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->find([](const DumpNode& node) { return node.image == "word_tile_1.png"; }), nullptr)
        << "a hint tile shows for a word off the grid";
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {
protected:
    // Folders a case made read-only are given back, so the folder can go.
    void TearDown() override {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path(), error)) {
            if (entry.is_directory(error)) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
    }

    ScopedTempDirectory folder;
};

TEST_P(BadInputTest, GamePlaysWithOneLogLine) {
    const BadInput& bad = GetParam();
    const std::vector<std::string>& baseline = baselineLog(true);
    RunInput setup;
    bad.prepare(setup, folder.path());
    const std::vector<std::string>& expectedLog = setup.headless ? baseline : baselineLog(false);
    PlayThrough run(setup, folder.path() / "stderr.txt");

    const std::optional<SceneDump> shown = run.playToGrid();
    ASSERT_TRUE(shown.has_value());
    if (bad.hasWords) {
        ASSERT_EQ(shown->screen(), "GameSceneNew");
        if (bad.tapsHintInVain) {
            tapHintInVain(run, *shown);
        }
        playOneWord(run, *shown, bad.coins);
    } else {
        // A puzzle without words is complete as soon as it is set up.
        EXPECT_EQ(shown->screen(), "ResultScreen");
    }
    const std::vector<std::string> notices = run.titleNotices();
    if (bad.notice == nullptr) {
        EXPECT_TRUE(notices.empty()) << "a notice no problem calls for: " << notices.front();
    } else {
        ASSERT_EQ(notices.size(), 1U) << "no notice says \"" << bad.notice << "\"";
        EXPECT_NE(notices.front().find(bad.notice), std::string::npos) << notices.front();
    }
    const DriverProcess::Exit exit = run.finish();
    EXPECT_EQ(exit.status, 0) << run.errors();
    handOnSanitizerReports(setup);

    const std::vector<std::string> extra = extraLines(linesOf(run.errors()), expectedLog);
    ASSERT_EQ(extra.size(), 1U) << "the game's log:\n" << run.errors();
    EXPECT_NE(extra.front().find(bad.logLine), std::string::npos) << extra.front();
}

INSTANTIATE_TEST_SUITE_P(BadInputs, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& param) { return param.param.name; });

} // namespace
