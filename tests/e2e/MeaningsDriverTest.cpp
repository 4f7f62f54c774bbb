// The meanings of found words, played through the real executable the way a player would: find
// a word, tap its band and read the card at three frame shapes; finish the puzzle and read the
// result screen's list, holding it past the screen's own time.
#include "DriverProcess.hpp"
#include "SceneDump.hpp"
#include "ScopedTempDirectory.hpp"
#include "WordMeanings.hpp"
#include "engine/core/AssetFiles.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Points kept free along the bottom for the banner.
constexpr float kBanner = 28.0f;
constexpr float kSlack = 0.01f;

struct Shape {
    int width;
    int height;
};

[[maybe_unused]] void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height;
}

struct Area {
    float x;
    float y;
    float width;
    float height;
};

// The visible part of the 480 x 320 design area that a frame of `shape` shows.
Area visibleArea(Shape shape) {
    const float scale = std::max(static_cast<float>(shape.width) / 480.0f, static_cast<float>(shape.height) / 320.0f);
    const float width = static_cast<float>(shape.width) / scale;
    const float height = static_cast<float>(shape.height) / scale;
    return {(480.0f - width) / 2.0f, (320.0f - height) / 2.0f, width, height};
}

bool insideAboveBanner(const DumpNode& node, const Area& visible) {
    return node.x >= visible.x - kSlack && node.x + node.width <= visible.x + visible.width + kSlack &&
           node.y >= visible.y + kBanner - kSlack && node.y + node.height <= visible.y + visible.height + kSlack;
}

std::string describe(const DumpNode& node) {
    std::ostringstream out;
    out << node.className << " [" << node.x << ", " << node.y << ", " << node.width << " x " << node.height << "]";
    return out.str();
}

std::vector<std::string> labelTexts(const DumpNode& node) {
    std::vector<std::string> texts;
    if (node.type == "Label") {
        texts.push_back(node.text);
    }
    for (const DumpNode& child : node.children) {
        for (std::string& text : labelTexts(child)) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::string meaningOf(const std::string& word) {
    static const WordMeanings glossary = WordMeanings::fromAssets(engine::AssetFiles(VT_RESOURCES_DIR));
    return glossary.meaningOf("ANIMALS", word).value_or("");
}

// The point of a word's second letter, from a drag's "X1 Y1 X2 Y2" and the word's length.
std::string secondLetter(const std::string& drag, std::size_t length) {
    std::istringstream in(drag);
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
    in >> x1 >> y1 >> x2 >> y2;
    const float steps = static_cast<float>(length - 1);
    std::ostringstream out;
    out << x1 + (x2 - x1) / steps << ' ' << y1 + (y2 - y1) / steps;
    return out.str();
}

class MeaningsDriverTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const Shape shape = GetParam();
        m_frame = std::to_string(shape.width) + "x" + std::to_string(shape.height);
        m_store = (m_dir.path() / "settings.sqlite").string();
        // A 5 x 5 puzzle of animals, as the menus leave the choice.
        const DriverRun setup =
            runDriverScript({"--headless", "--settings", m_store},
                            "set level-category string ANIMALS\nset level-number int 1\nset level-mode string Grid-5\n"
                            "set gridsize int 6\n",
                            m_dir.path() / "setup-errors.txt");
        ASSERT_EQ(setup.exit.status, 0) << setup.errors;
        m_game = DriverProcess::start({"--headless", "--frame-size", m_frame, "--settings", m_store, "--assets",
                                       VT_RESOURCES_DIR, "--seed", "7", "--start", "game", "--script", "-"},
                                      m_dir.path() / "errors.txt");
        ASSERT_NE(m_game, nullptr);
        send("ads ingame never\nwait 0.2");
    }

    void send(const std::string& lines) { ASSERT_TRUE(m_game->send(lines + "\n")); }

    std::optional<SceneDump> dump() {
        send("dump");
        const std::optional<std::string> line = m_game->readLine();
        std::optional<SceneDump> parsed = line ? parseSceneDump(*line) : std::nullopt;
        EXPECT_TRUE(parsed.has_value()) << "no dump";
        return parsed;
    }

    static const DumpNode* ofClass(const SceneDump& dump, const std::string& className) {
        return dump.find([&className](const DumpNode& node) { return node.className == className; });
    }

    ScopedTempDirectory m_dir;
    std::string m_frame;
    std::string m_store;
    std::unique_ptr<DriverProcess> m_game;
};

} // namespace

TEST_P(MeaningsDriverTest, ATapOnAFoundBandShowsItsMeaningInsideTheScreenAndTheListFollowsTheWin) {
    const Area visible = visibleArea(GetParam());
    std::optional<SceneDump> start = dump();
    ASSERT_TRUE(start.has_value());
    ASSERT_EQ(start->screen(), "GameSceneNew");
    const std::optional<Board> board = boardOf(*start);
    ASSERT_TRUE(board.has_value());
    ASSERT_GE(board->words.size(), 2u);
    // Every word's drag, read before any card shows (a card's text looks like a word list).
    std::vector<std::string> drags;
    for (const std::string& word : board->words) {
        const std::optional<std::string> drag = board->dragFor(word);
        ASSERT_TRUE(drag.has_value()) << word;
        drags.push_back(*drag);
    }

    // Find the first word, then tap its band.
    const std::string& first = board->words.front();
    send("drag " + drags.front());
    send("tap " + secondLetter(drags.front(), first.size()) + "\nwait 0.2");
    const std::optional<SceneDump> shown = dump();
    ASSERT_TRUE(shown.has_value());
    const DumpNode* card = ofClass(*shown, "MeaningCard");
    ASSERT_NE(card, nullptr) << "no card after a tap on " << first;
    EXPECT_TRUE(insideAboveBanner(*card, visible)) << describe(*card) << " leaves the visible area";
    const std::vector<std::string> texts = labelTexts(*card);
    ASSERT_FALSE(meaningOf(first).empty()) << first << " has no meaning to check";
    EXPECT_EQ(texts, (std::vector<std::string>{first, meaningOf(first)}));
    for (const DumpNode& part : card->children) {
        EXPECT_TRUE(insideAboveBanner(part, visible)) << describe(part);
    }

    // A tap anywhere closes it; the clock has gone on meanwhile.
    send("tap " + std::to_string(visible.x + visible.width / 2.0f) + " " +
         std::to_string(visible.y + visible.height - 2.0f));
    const std::optional<SceneDump> closed = dump();
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(ofClass(*closed, "MeaningCard"), nullptr);
    EXPECT_EQ(closed->screen(), "GameSceneNew");

    // The other words, then the result screen's list of all of them with their meanings.
    for (std::size_t i = 1; i < drags.size(); ++i) {
        send("drag " + drags[i]);
    }
    send("wait 0.5");
    const std::optional<SceneDump> result = dump();
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->screen(), "ResultScreen");
    const DumpNode* list = ofClass(*result, "ResultWordList");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(insideAboveBanner(*list, visible)) << describe(*list);
    const std::vector<std::string> rows = labelTexts(*list);
    for (const std::string& word : board->words) {
        EXPECT_NE(std::find(rows.begin(), rows.end(), word), rows.end()) << word << " is not listed";
        const std::string meaning = meaningOf(word);
        if (!meaning.empty()) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), meaning), rows.end()) << word << "'s meaning is not listed";
        }
    }

    // A finger on the list holds the screen past its 3.9 s (0.5 s have gone); letting go moves on.
    const DumpNode* view = result->find([](const DumpNode& node) { return node.type == "ListView"; });
    ASSERT_NE(view, nullptr);
    send("down " + view->centreText() + "\nwait 3.6");
    const std::optional<SceneDump> held = dump();
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->screen(), "ResultScreen");
    send("up " + view->centreText() + "\nwait 0.6");
    const std::optional<SceneDump> after = dump();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->screen(), "GameSceneNew");
}

INSTANTIATE_TEST_SUITE_P(FrameShapes, MeaningsDriverTest,
                         ::testing::Values(Shape{360, 640}, Shape{1080, 2400}, Shape{960, 540}),
                         [](const ::testing::TestParamInfo<Shape>& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });
