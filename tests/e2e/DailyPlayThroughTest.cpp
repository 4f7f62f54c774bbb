// Plays the real executable through its driver the way a player would, every tap and drag aimed
// at what the dump shows: today's puzzle of the day to its end, its share text from the share
// button, the calendar after it; then a category's puzzle. The statistics in the store follow
// both, and the statistics screen shows them.
#include "DriverSession.hpp"
#include "SceneDump.hpp"
#include "ScopedTempDirectory.hpp"
#include "StoreSnapshot.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <rapidjson/document.h>
#include <string>
#include <vector>

namespace {

constexpr int kReplyTimeoutMs = 60000;
// A Wednesday: 10 x 10 of TV SHOWS, day 20.
constexpr const char* kToday = "2027-01-20";

class DailyPlayThroughTest : public ::testing::Test {
protected:
    // A driver on the store of this test, from `start`.
    std::unique_ptr<DriverSession> open(const std::string& start) {
        return std::make_unique<DriverSession>(VT_APP_PATH,
                                               std::vector<std::string>{"--headless", "--settings",
                                                                        (m_dir.path() / "settings.sqlite").string(),
                                                                        "--assets", VT_RESOURCES_DIR, "--today", kToday,
                                                                        "--start", start, "--script", "-"},
                                               (m_dir.path() / "stderr.txt").string());
    }

    static SceneDump dump(DriverSession& driver) {
        const std::optional<std::string> reply = driver.request("dump", kReplyTimeoutMs);
        EXPECT_TRUE(reply.has_value()) << driver.errors();
        std::optional<SceneDump> parsed = parseSceneDump(reply.value_or(""));
        EXPECT_TRUE(parsed.has_value()) << reply.value_or("");
        return parsed.value_or(SceneDump{});
    }

    static StoreSnapshot settings(DriverSession& driver) {
        const std::optional<std::string> reply = driver.request("settings", kReplyTimeoutMs);
        return parseSettingsJson(reply.value_or("")).value_or(StoreSnapshot{});
    }

    static int integer(const StoreSnapshot& store, const std::string& key) {
        const auto found = store.find(key);
        return found != store.end() && std::holds_alternative<int>(found->second) ? std::get<int>(found->second) : 0;
    }

    static void send(DriverSession& driver, const std::string& line) {
        ASSERT_TRUE(driver.send(line)) << line << "\n" << driver.errors();
    }

    // Finds every word the board shows, after `seconds` of play; returns how many there were.
    static std::size_t playToTheEnd(DriverSession& driver, float seconds) {
        const std::optional<Board> board = boardOf(dump(driver));
        EXPECT_TRUE(board.has_value());
        if (!board) {
            return 0;
        }
        send(driver, "wait " + std::to_string(seconds));
        for (const std::string& word : board->words) {
            const std::optional<std::string> drag = board->dragFor(word);
            EXPECT_TRUE(drag.has_value()) << word << " is not on the board";
            if (drag) {
                send(driver, "drag " + *drag);
            }
        }
        send(driver, "frames 2");
        return board->words.size();
    }

    static const DumpNode* named(const SceneDump& tree, const std::string& name) {
        return tree.find([&name](const DumpNode& node) { return node.name == name; });
    }

    ScopedTempDirectory m_dir;
};

TEST_F(DailyPlayThroughTest, ADailyAndACategorysPuzzleFillTheStatisticsAndTheDailyIsSharedAsText) {
    std::size_t dailyWords = 0;
    {
        std::unique_ptr<DriverSession> driver = open("daily");
        ASSERT_TRUE(driver->isRunning());
        send(*driver, "wait 1");
        const std::optional<Board> board = boardOf(dump(*driver));
        ASSERT_TRUE(board.has_value());
        EXPECT_EQ(board->size, 10);
        // One hint, which shows a letter of the first word to find: the word found first.
        const SceneDump game = dump(*driver);
        const DumpNode* hint = game.find([](const DumpNode& node) { return node.image == "use_hints.png"; });
        ASSERT_NE(hint, nullptr);
        send(*driver, "tap " + hint->centreText());
        dailyWords = playToTheEnd(*driver, 30.0f);
        ASSERT_GT(dailyWords, 0u);
        SceneDump result = dump(*driver);
        ASSERT_EQ(result.screen(), "DailyResultScreen");
        EXPECT_NE(result.find([](const DumpNode& node) { return node.text == "Daily #20 complete"; }), nullptr);

        const StoreSnapshot store = settings(*driver);
        EXPECT_EQ(integer(store, "Stats-puzzles-played"), 1);
        EXPECT_EQ(integer(store, "Stats-puzzles-finished"), 1);
        EXPECT_EQ(integer(store, "Stats-words-found"), static_cast<int>(dailyWords));
        EXPECT_EQ(integer(store, "Stats-daily-streak"), 1);
        EXPECT_EQ(integer(store, "Stats-Grid-10-finished"), 1);
        const int seconds = integer(store, std::string("Daily-") + kToday + "-seconds");
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 40);
        EXPECT_EQ(integer(store, "Stats-Grid-10-best-seconds"), seconds);

        // The share button copies the day's text, which the driver reads back.
        const DumpNode* share = named(result, "daily_share");
        ASSERT_NE(share, nullptr);
        send(*driver, "tap " + share->centreText());
        const std::optional<std::string> copied = driver->request("clipboard", kReplyTimeoutMs);
        ASSERT_TRUE(copied.has_value()) << driver->errors();
        rapidjson::Document text;
        text.Parse(copied->c_str());
        ASSERT_TRUE(text.IsString()) << *copied;
        const std::string shared = text.GetString();
        const std::string time =
            std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
        // Yellow for the hinted word, green for the others.
        std::string marks = "\xF0\x9F\x9F\xA8";
        for (std::size_t i = 1; i < dailyWords; ++i) {
            marks += "\xF0\x9F\x9F\xA9";
        }
        EXPECT_EQ(shared, "Veka Tolmik Daily #20\n\xE2\x8F\xB1 " + time + " \xC2\xB7 \xF0\x9F\x92\xA1 1 hint\n" +
                              marks + "\n\xF0\x9F\x94\xA5 Streak: 1 day");
        result = dump(*driver);
        const DumpNode* state = named(result, "daily_share_state");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->text, "Copied");

        // On to the calendar, where today is finished.
        send(*driver, "key back");
        send(*driver, "wait 0.6");
        const SceneDump calendar = dump(*driver);
        EXPECT_EQ(calendar.screen(), "DailyCalendarScreen");
        const DumpNode* tile = named(calendar, std::string("day-") + kToday);
        ASSERT_NE(tile, nullptr);
        const bool green = tile->children.size() > 0 && tile->children.front().image == "word_tile_4.png";
        EXPECT_TRUE(green) << "today's tile shows " << (tile->children.empty() ? "" : tile->children.front().image);
        EXPECT_EQ(driver->finish(kReplyTimeoutMs), 0) << driver->errors();
    }
    {
        // A category's 5 x 5, chosen as the menus would.
        std::unique_ptr<DriverSession> driver = open("game");
        for (const char* line :
             {"set level-category string ANIMALS", "set level-number int 1", "set level-mode string Grid-5",
              "set gridsize int 6", "set current-level-max-time int 2", "set current-level-time int 0"}) {
            send(*driver, line);
        }
        send(*driver, "quit");
        EXPECT_EQ(driver->finish(kReplyTimeoutMs), 0) << driver->errors();
    }
    std::size_t gridWords = 0;
    {
        std::unique_ptr<DriverSession> driver = open("game");
        send(*driver, "wait 0.5");
        gridWords = playToTheEnd(*driver, 20.0f);
        ASSERT_GT(gridWords, 0u);
        EXPECT_EQ(dump(*driver).screen(), "ResultScreen");
        const StoreSnapshot store = settings(*driver);
        EXPECT_EQ(integer(store, "Stats-puzzles-played"), 2);
        EXPECT_EQ(integer(store, "Stats-puzzles-finished"), 2);
        EXPECT_EQ(integer(store, "Stats-words-found"), static_cast<int>(dailyWords + gridWords));
        EXPECT_EQ(integer(store, "Stats-Grid-5-finished"), 1);
        const int best = integer(store, "Stats-Grid-5-best-seconds");
        EXPECT_GE(best, 20);
        EXPECT_LE(best, 30);
        // The daily's streak stays as it was.
        EXPECT_EQ(integer(store, "Stats-daily-streak"), 1);
        EXPECT_EQ(driver->finish(kReplyTimeoutMs), 0) << driver->errors();
    }
    {
        // The statistics screen shows the numbers.
        std::unique_ptr<DriverSession> driver = open("stats");
        send(*driver, "wait 0.5");
        const SceneDump stats = dump(*driver);
        ASSERT_EQ(stats.screen(), "StatsScreen");
        const DumpNode* figures = named(stats, "stats_figures");
        ASSERT_NE(figures, nullptr);
        std::vector<std::string> texts;
        for (const DumpNode& child : figures->children) {
            texts.push_back(child.text);
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"2", "played", "2", "finished",
                                                   std::to_string(dailyWords + gridWords), "words found", "1",
                                                   "hints used", "1", "daily streak", "1", "best streak"}));
        // The daily's grid size shows its one time as the best and the mean.
        const DumpNode* ten = named(stats, "stats_grid_10");
        ASSERT_NE(ten, nullptr);
        std::vector<std::string> row;
        for (const DumpNode& child : ten->children) {
            if (child.type == "Label") {
                row.push_back(child.text);
            }
        }
        ASSERT_EQ(row.size(), 2u);
        EXPECT_EQ(row[0], "10 x 10");
        EXPECT_EQ(row[1].substr(0, 5), "best ");
        EXPECT_NE(row[1].find("1 done"), std::string::npos) << row[1];
        // The category's finished 5 x 5 is one of its eight.
        const DumpNode* animals = named(stats, "stats_category_1");
        ASSERT_NE(animals, nullptr);
        std::vector<std::string> progress;
        for (const DumpNode& child : animals->children) {
            if (child.type == "Label") {
                progress.push_back(child.text);
            }
        }
        EXPECT_EQ(progress, (std::vector<std::string>{"Animals", "1/8"}));
        EXPECT_EQ(driver->finish(kReplyTimeoutMs), 0) << driver->errors();
    }
}

} // namespace
