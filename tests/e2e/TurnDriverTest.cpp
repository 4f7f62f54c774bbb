// The real executable turned by the driver's `resize`, as a phone turns or a window is resized:
// the puzzle laid out again for the new frame keeps what was found and plays on where the new
// dump shows its letters; and on a landscape phone a 12 x 12 cell is large enough for a finger.
#include "DriverProcess.hpp"
#include "SceneDump.hpp"
#include "ScopedTempDirectory.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The GAMES category's 12 x 12 puzzle with a full clock, as the level selection screen stores it.
const char* const kTwelveByTwelve = "set level-category string GAMES\n"
                                    "set level-number int 18\n"
                                    "set level-mode string Grid-12\n"
                                    "set gridsize int 13\n"
                                    "set current-level-time int 0\n"
                                    "set current-level-max-time int 4\n"
                                    "set total-coins int 100\n";

// Pixels per point of a frame: the design area of 480 x 320 covers it.
float pixelsPerPoint(int width, int height) {
    return std::max(static_cast<float>(width) / 480.0f, static_cast<float>(height) / 320.0f);
}

class TurnDriver : public ::testing::Test {
protected:
    // A store holding the 12 x 12 choice, then the game started on it at `width` x `height`.
    std::unique_ptr<DriverProcess> startPuzzle(int width, int height) {
        const std::string frame = std::to_string(width) + "x" + std::to_string(height);
        const std::string store = (dir.path() / "settings.sqlite").string();
        const DriverRun setup =
            runDriverScript({"--headless", "--settings", store}, kTwelveByTwelve, dir.path() / "setup.txt");
        EXPECT_EQ(setup.exit.status, 0) << setup.errors;
        return DriverProcess::start({"--headless", "--frame-size", frame, "--settings", store, "--seed", "2", "--start",
                                     "game", "--script", "-"},
                                    dir.path() / "stderr.txt");
    }

    static std::optional<SceneDump> dump(DriverProcess& game) {
        if (!game.send("dump\n")) {
            return std::nullopt;
        }
        const std::optional<std::string> line = game.readLine();
        return line ? parseSceneDump(*line) : std::nullopt;
    }

    static std::optional<Board> board(DriverProcess& game) {
        const std::optional<SceneDump> shown = dump(game);
        return shown ? boardOf(*shown) : std::nullopt;
    }

    // Drags across the first listed word the board spells; returns it, or "" when none is there.
    static std::string findAWord(DriverProcess& game, const Board& shown) {
        for (const std::string& word : shown.words) {
            if (const std::optional<std::string> drag = shown.dragFor(word)) {
                game.send("drag " + *drag + "\n");
                return word;
            }
        }
        return {};
    }

    ScopedTempDirectory dir;
};

TEST_F(TurnDriver, ATwelveByTwelveCellOnALandscapePhoneIsAtLeast29CssPixels) {
    struct Phone {
        int width;
        int height;
        float devicePixelRatio;
    };
    // 915 x 412 CSS pixels at one and at 2.5 device pixels each.
    for (const Phone phone : {Phone{915, 412, 1.0f}, Phone{2287, 1030, 2.5f}}) {
        SCOPED_TRACE(std::to_string(phone.width) + "x" + std::to_string(phone.height));
        std::unique_ptr<DriverProcess> game = startPuzzle(phone.width, phone.height);
        ASSERT_NE(game, nullptr);
        const std::optional<Board> shown = board(*game);
        ASSERT_TRUE(shown.has_value());
        ASSERT_EQ(shown->size, 12);
        const float cellPoints = (shown->columnX.back() - shown->columnX.front()) / 11.0f;
        const float cssPixels = cellPoints * pixelsPerPoint(phone.width, phone.height) / phone.devicePixelRatio;
        EXPECT_GE(cssPixels, 29.0f) << "a cell of " << cellPoints << " points";
        // The grid stands at the right, the word list beside it on the left.
        const std::optional<SceneDump> screen = dump(*game);
        ASSERT_TRUE(screen.has_value());
        const DumpNode* list = screen->find([&shown](const DumpNode& node) {
            return node.type == "Label" && node.text.size() > 1 &&
                   node.text.find(shown->words.front()) != std::string::npos;
        });
        ASSERT_NE(list, nullptr);
        EXPECT_LT(list->x + list->width, shown->columnX.front());
        game->closeInput();
        EXPECT_EQ(game->wait().status, 0);
    }
}

TEST_F(TurnDriver, ResizeLaysThePuzzleOutAgainAndItPlaysOnWhereTheNewDumpShowsIt) {
    std::unique_ptr<DriverProcess> game = startPuzzle(1080, 2400);
    ASSERT_NE(game, nullptr);
    const std::optional<Board> portrait = board(*game);
    ASSERT_TRUE(portrait.has_value());
    const std::string first = findAWord(*game, *portrait);
    ASSERT_FALSE(first.empty()) << "no word of the list lies on the board";

    game->send("resize 2400 1080\n");
    const std::optional<Board> landscape = board(*game);
    ASSERT_TRUE(landscape.has_value());
    // The same letters, larger, on the right of the 480 x 216 visible area above the banner.
    EXPECT_EQ(landscape->letters, portrait->letters);
    EXPECT_GT(landscape->columnX[1] - landscape->columnX[0], portrait->columnX[1] - portrait->columnX[0]);
    EXPECT_LT(landscape->columnX.back(), 480.0f);
    EXPECT_GT(landscape->rowY.front(), 52.0f + 28.0f);
    EXPECT_LT(landscape->rowY.back(), 52.0f + 216.0f);
    EXPECT_EQ(std::count(landscape->words.begin(), landscape->words.end(), first), 0) << first << " came back";
    EXPECT_EQ(landscape->words.size() + 1, portrait->words.size());

    // A word dragged where the landscape dump shows it is found.
    const std::string second = findAWord(*game, *landscape);
    ASSERT_FALSE(second.empty());
    game->send("resize 1080 2400\n");
    const std::optional<Board> back = board(*game);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->words.size() + 2, portrait->words.size()) << second << " was not found";
    // Turned back, the letters are where they were.
    ASSERT_EQ(back->columnX.size(), portrait->columnX.size());
    for (std::size_t i = 0; i < back->columnX.size(); ++i) {
        EXPECT_NEAR(back->columnX[i], portrait->columnX[i], 1e-3f);
        EXPECT_NEAR(back->rowY[i], portrait->rowY[i], 1e-3f);
    }
    game->closeInput();
    EXPECT_EQ(game->wait().status, 0);
}

} // namespace
