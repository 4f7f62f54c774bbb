// Plays the real executable from a first start to the second grid and back, the way a player
// would: every tap and drag is aimed at what the driver's dump shows.
#include "DriverSession.hpp"
#include "ScopedTempDirectory.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <rapidjson/document.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kReplyTimeoutMs = 60000;

using Json = rapidjson::Value;

// The cells of the puzzle on screen: letters by (column, row from the bottom) and their centres.
struct Board {
    int size = 0;
    std::vector<std::string> letters; // [x * size + y]
    std::vector<float> columnX;
    std::vector<float> rowY;

    [[nodiscard]] char at(int x, int y) const { return letters[static_cast<std::size_t>(x * size + y)][0]; }
};

struct Path {
    int x1, y1, x2, y2;
};

bool isGridLetter(const std::string& text) {
    return text.size() == 1 && text[0] >= 'A' && text[0] <= 'Z';
}

void visit(const Json& node, const std::function<void(const Json&)>& step) {
    step(node);
    for (const Json& child : node["children"].GetArray()) {
        visit(child, step);
    }
}

std::string text(const Json& node) {
    return node["text"].GetString();
}

struct Point {
    float x;
    float y;
};

Point centre(const Json& node) {
    const auto& box = node["bbox"];
    return {box[0].GetFloat() + box[2].GetFloat() / 2.0f, box[1].GetFloat() + box[3].GetFloat() / 2.0f};
}

std::string at(Point point) {
    std::ostringstream out;
    out.precision(6);
    out << point.x << ' ' << point.y;
    return out.str();
}

// The sorted distinct values, values closer than a point counted once.
std::vector<float> distinct(std::vector<float> values) {
    std::sort(values.begin(), values.end());
    std::vector<float> out;
    for (float v : values) {
        if (out.empty() || v - out.back() > 1.0f) {
            out.push_back(v);
        }
    }
    return out;
}

int indexOf(const std::vector<float>& values, float v) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::fabs(values[i] - v) <= 1.0f) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class PlayThroughTest : public ::testing::Test {
protected:
    PlayThroughTest()
        : driver(VT_APP_PATH,
                 {"--headless", "--settings", (dir.path() / "settings.sqlite").string(), "--assets", VT_RESOURCES_DIR,
                  "--seed", "4242", "--script", "-"},
                 (dir.path() / "stderr.txt").string()) {}

    void command(const std::string& line) { ASSERT_TRUE(driver.send(line)) << line << "\n" << driver.errors(); }

    // The node tree now, parsed; the test stops when the driver gives none.
    const rapidjson::Document& dump() {
        const std::optional<std::string> reply = driver.request("dump", kReplyTimeoutMs);
        EXPECT_TRUE(reply.has_value()) << driver.errors();
        m_dump.Parse(reply.value_or("{}").c_str());
        EXPECT_FALSE(m_dump.HasParseError());
        return m_dump;
    }

    std::map<std::string, std::string> settings() {
        const std::optional<std::string> reply = driver.request("settings", kReplyTimeoutMs);
        rapidjson::Document document;
        document.Parse(reply.value_or("{}").c_str());
        std::map<std::string, std::string> values;
        for (const auto& member : document.GetObject()) {
            const Json& value = member.value;
            values[member.name.GetString()] = value.IsString() ? value.GetString()
                                              : value.IsBool() ? (value.GetBool() ? "true" : "false")
                                              : value.IsInt()  ? std::to_string(value.GetInt())
                                                               : "?";
        }
        return values;
    }

    std::string screen() {
        const Json& scene = dump()["scene"];
        if (!scene.IsObject() || scene["children"].Empty()) {
            return "";
        }
        return scene["children"][0]["class"].GetString();
    }

    // The centre of the first node of the scene (or, with overlays, of the overlays) that matches.
    std::optional<Point> find(const std::function<bool(const Json&)>& matches, bool inOverlays = false) {
        const rapidjson::Document& tree = dump();
        std::optional<Point> found;
        auto look = [&](const Json& node) {
            if (!found && matches(node)) {
                found = centre(node);
            }
        };
        if (inOverlays) {
            for (const Json& overlay : tree["overlays"].GetArray()) {
                visit(overlay, look);
            }
        } else {
            visit(tree["scene"], look);
        }
        return found;
    }

    // A list item or button whose title label reads `title`.
    std::optional<Point> buttonTitled(const std::string& title) {
        return find([&title](const Json& node) { return isButtonTitled(node, title); });
    }

    // Whether the item titled `title` also holds a child that matches.
    bool itemHolds(const std::string& title, const std::function<bool(const Json&)>& matches) {
        return find([&](const Json& node) {
                   if (!isButtonTitled(node, title)) {
                       return false;
                   }
                   const auto& children = node["children"].GetArray();
                   return std::any_of(children.begin(), children.end(), matches);
               })
            .has_value();
    }

    static bool isButtonTitled(const Json& node, const std::string& title) {
        if (std::string(node["type"].GetString()) != "Button") {
            return false;
        }
        const auto& children = node["children"].GetArray();
        return std::any_of(children.begin(), children.end(),
                           [&title](const Json& child) { return text(child) == title; });
    }

    void tap(Point point) { command("tap " + at(point)); }

    // The letters of the puzzle on screen and the words still to find.
    std::pair<Board, std::vector<std::string>> readPuzzle() {
        const rapidjson::Document& tree = dump();
        std::vector<std::pair<Point, std::string>> cells;
        std::string wordList;
        visit(tree["scene"], [&](const Json& node) {
            if (std::string(node["type"].GetString()) != "Label") {
                return;
            }
            const std::string value = text(node);
            if (isGridLetter(value)) {
                cells.emplace_back(centre(node), value);
            } else if (value.find(':') == std::string::npos &&
                       value.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos &&
                       value.size() > wordList.size()) {
                wordList = value;
            }
        });
        Board board;
        std::vector<float> xs;
        std::vector<float> ys;
        for (const auto& cell : cells) {
            xs.push_back(cell.first.x);
            ys.push_back(cell.first.y);
        }
        board.columnX = distinct(xs);
        board.rowY = distinct(ys);
        board.size = static_cast<int>(board.columnX.size());
        board.letters.assign(static_cast<std::size_t>(board.size * board.size), "?");
        for (const auto& cell : cells) {
            const int x = indexOf(board.columnX, cell.first.x);
            const int y = indexOf(board.rowY, cell.first.y);
            if (x >= 0 && y >= 0 && x < board.size && y < board.size) {
                board.letters[static_cast<std::size_t>(x * board.size + y)] = cell.second;
            }
        }
        std::istringstream words(wordList);
        std::vector<std::string> list;
        for (std::string word; words >> word;) {
            list.push_back(word);
        }
        return {board, list};
    }

    static std::optional<Path> locate(const Board& board, const std::string& word) {
        const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
        const int length = static_cast<int>(word.size());
        for (int x = 0; x < board.size; ++x) {
            for (int y = 0; y < board.size; ++y) {
                for (const auto& step : steps) {
                    const int endX = x + step[0] * (length - 1);
                    const int endY = y + step[1] * (length - 1);
                    if (endX < 0 || endY < 0 || endX >= board.size || endY >= board.size) {
                        continue;
                    }
                    bool spells = true;
                    for (int i = 0; i < length && spells; ++i) {
                        spells = board.at(x + step[0] * i, y + step[1] * i) == word[static_cast<std::size_t>(i)];
                    }
                    if (spells) {
                        return Path{x, y, endX, endY};
                    }
                }
            }
        }
        return std::nullopt;
    }

    void dragWord(const Board& board, const std::string& word) {
        const std::optional<Path> path = locate(board, word);
        ASSERT_TRUE(path.has_value()) << word << " is not on the board";
        const Point from{board.columnX[static_cast<std::size_t>(path->x1)],
                         board.rowY[static_cast<std::size_t>(path->y1)]};
        const Point to{board.columnX[static_cast<std::size_t>(path->x2)],
                       board.rowY[static_cast<std::size_t>(path->y2)]};
        command("drag " + at(from) + " " + at(to) + " 8");
    }

    ScopedTempDirectory dir;
    DriverSession driver;

private:
    rapidjson::Document m_dump;
};

TEST_F(PlayThroughTest, FromAFirstStartThroughTwoGridsAndBackToARestoredPuzzle) {
    ASSERT_TRUE(driver.isRunning());

    // Title: the first run's coins, the animated title, then play.
    command("wait 2.2");
    ASSERT_EQ(screen(), "SplashScene");
    EXPECT_EQ(settings()["total-coins"], "100");
    const std::optional<Point> play =
        find([](const Json& node) { return std::string(node["image"].GetString()) == "play_button_new_1.png"; });
    ASSERT_TRUE(play.has_value());
    tap(*play);
    command("frames 1");
    ASSERT_EQ(screen(), "HomeSceneNew");

    // The launch ad has loaded by now and covers the categories until it is closed.
    const auto closeControl = [](const Json& node) { return std::string(node["name"].GetString()) == "close"; };
    const std::optional<Point> close = find(closeControl, true);
    ASSERT_TRUE(close.has_value()) << "no launch ad over the category screen";
    tap(*close);
    EXPECT_FALSE(find(closeControl, true).has_value());

    // Categories, then the grid size.
    command("wait 0.5");
    const std::optional<Point> animals = buttonTitled("Animals");
    ASSERT_TRUE(animals.has_value());
    tap(*animals);
    ASSERT_EQ(screen(), "LevelSelector");
    command("wait 0.5");
    const std::optional<Point> grid5 = buttonTitled("Grid 5");
    ASSERT_TRUE(grid5.has_value());
    tap(*grid5);
    command("wait 1");
    ASSERT_EQ(screen(), "GameSceneNew");
    std::map<std::string, std::string> stored = settings();
    EXPECT_EQ(stored["level-category"], "ANIMALS");
    EXPECT_EQ(stored["level-number"], "1");
    EXPECT_EQ(stored["level-mode"], "Grid-5");
    EXPECT_EQ(stored["gridsize"], "6");

    // Solve the 5 x 5 puzzle word by word.
    auto [board, words] = readPuzzle();
    ASSERT_EQ(board.size, 5);
    ASSERT_FALSE(words.empty());
    for (std::size_t i = 0; i < words.size(); ++i) {
        dragWord(board, words[i]);
        if (i + 1 < words.size()) {
            const std::vector<std::string> left = readPuzzle().second;
            EXPECT_EQ(std::count(left.begin(), left.end(), words[i]), 0) << words[i] << " was not taken";
        }
    }
    command("frames 1");
    ASSERT_EQ(screen(), "ResultScreen");
    const auto hasText = [this](const std::string& wanted) {
        return find([&wanted](const Json& node) { return text(node) == wanted; }).has_value();
    };
    EXPECT_TRUE(hasText("Grid 5 Complete !!!"));
    EXPECT_TRUE(hasText("Next : Grid 6"));
    stored = settings();
    EXPECT_EQ(stored["level-mode"], "Grid-6");
    EXPECT_EQ(stored["gridsize"], "7");
    EXPECT_EQ(stored["current-level-max-time"], "2");
    EXPECT_FALSE(stored["Level-1-Grid-5-grid"].empty());

    // The next grid follows by itself; find one word, then leave with the back key.
    command("wait 4.6");
    ASSERT_EQ(screen(), "GameSceneNew");
    auto [nextBoard, nextWords] = readPuzzle();
    ASSERT_EQ(nextBoard.size, 6);
    ASSERT_GE(nextWords.size(), 2u);
    const std::string found = nextWords.front();
    dragWord(nextBoard, found);
    const std::vector<std::string> remaining = readPuzzle().second;
    ASSERT_EQ(remaining.size(), nextWords.size() - 1);
    command("key back");
    ASSERT_EQ(screen(), "LevelSelector");
    EXPECT_FALSE(settings()["Level-1-Grid-6-grid"].empty());
    // The finished grid carries its star; the one left unfinished does not.
    EXPECT_EQ(settings()["Level-1-Grid-5-is-complete"], "true");
    const auto star = [](const Json& node) { return std::string(node["image"].GetString()) == "star_blue.png"; };
    command("wait 0.5");
    EXPECT_TRUE(itemHolds("Grid 5", star));
    EXPECT_FALSE(itemHolds("Grid 6", star));

    // Coming back restores the same letters with the found word gone from the list.
    command("wait 0.5");
    const std::optional<Point> grid6 = buttonTitled("Grid 6");
    ASSERT_TRUE(grid6.has_value());
    tap(*grid6);
    command("wait 1");
    ASSERT_EQ(screen(), "GameSceneNew");
    auto [restoredBoard, restoredWords] = readPuzzle();
    EXPECT_EQ(restoredBoard.letters, nextBoard.letters);
    EXPECT_EQ(restoredWords, remaining);

    // The finished grid is played again: a new puzzle with a full clock, not its result screen.
    command("key back");
    ASSERT_EQ(screen(), "LevelSelector");
    command("wait 0.5");
    tap(*buttonTitled("Grid 5"));
    command("frames 1");
    ASSERT_EQ(screen(), "GameSceneNew");
    EXPECT_TRUE(find([](const Json& node) { return text(node) == "02 : 00"; }).has_value());
    command("wait 1");
    ASSERT_EQ(screen(), "GameSceneNew");
    auto [again, againWords] = readPuzzle();
    EXPECT_EQ(again.size, 5);
    EXPECT_FALSE(againWords.empty());
    EXPECT_NE(again.letters, board.letters);

    // Out through every screen: level selection, categories, the title, then the end.
    command("key back");
    ASSERT_EQ(screen(), "LevelSelector");
    command("key back");
    ASSERT_EQ(screen(), "HomeSceneNew");
    // One of the category's eight grids is finished.
    command("wait 0.5");
    EXPECT_TRUE(itemHolds("Animals", [](const Json& node) { return text(node) == "1/8"; }));
    command("key back");
    command("wait 0.6");
    ASSERT_EQ(screen(), "SplashScene");
    command("key back");
    EXPECT_EQ(driver.finish(kReplyTimeoutMs), 0) << driver.errors();
}

} // namespace
