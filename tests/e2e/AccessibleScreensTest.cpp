// The options a player can set for access, measured on the game as it runs: the driver walks
// every screen and popup headless, with shots, dumps and the accessibility tree.
// - High contrast and the dark theme: every text (the title's letters, headers, list items,
//   popup titles and buttons, the grid's letters, those under found bands too, the word list, the
//   clock, the coins, the result's plates) at 4.5:1 at least against what it stands on, measured
//   on the shots by WCAG 2's relative luminance; the dark theme's shots are dark.
// - Touch targets: every button at least 44 CSS pixels each way on a 360 x 640 phone (the grid's
//   cells excepted), read from the accessibility tree the page mirrors.
#include "CalendarDate.hpp"
#include "DailyRecord.hpp"
#include "GameTestFixture.hpp"
#include "PlayOptions.hpp"
#include "PuzzleRecord.hpp"
#include "ScopedTempDirectory.hpp"
#include "SettingsKeys.hpp"
#include "ShotPicture.hpp"
#include "engine/core/Rect.hpp"
#include "engine/platform/SqliteSettingsStore.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <rapidjson/document.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Option = PlayOptions::Option;

constexpr double kTextContrast = 4.5;
// The mean grey of a dark screen's shot, out of 255 (the game's own look is about 145).
constexpr double kDarkBrightness = 80.0;
constexpr float kMinimumTarget = 44.0f;
// The date the daily screens go by: some weeks into the puzzles of the day.
constexpr const char* kToday = "2027-02-10";
constexpr CalendarDate kFinishedDay{2027, 2, 8};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

struct Frame {
    int width;
    int height;
};

// Scene points to frame pixels (x right, y down), as the view fits 480 x 320 to the frame.
engine::Rect toPixels(const engine::Rect& points, Frame frame) {
    const float scale = std::max(static_cast<float>(frame.width) / 480.0f, static_cast<float>(frame.height) / 320.0f);
    const float originX = (480.0f - static_cast<float>(frame.width) / scale) / 2.0f;
    const float originY = (320.0f - static_cast<float>(frame.height) / scale) / 2.0f;
    return {
        {(points.getMinX() - originX) * scale, static_cast<float>(frame.height) - (points.getMaxY() - originY) * scale},
        {points.size.width * scale, points.size.height * scale}};
}

engine::Rect bboxOf(const rapidjson::Value& node) {
    const auto& box = node["bbox"];
    return {{box[0].GetFloat(), box[1].GetFloat()}, {box[2].GetFloat(), box[3].GetFloat()}};
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// A text on screen and where its letters are, in scene points.
struct Text {
    std::string text;
    engine::Rect box;
};

// The texts a dump shows: labels, text widgets and button titles under visible ancestors, inside
// the lists that clip them and the visible area; when a popup is open, only its own.
class TextFinder {
public:
    explicit TextFinder(const rapidjson::Value& scene, engine::Rect visible) : m_visible(visible) {
        const rapidjson::Value* popup = findPopup(scene);
        walk(popup != nullptr ? *popup : scene, m_visible);
    }

    [[nodiscard]] const std::vector<Text>& texts() const { return m_texts; }

private:
    static const rapidjson::Value* findPopup(const rapidjson::Value& node) {
        const std::string kind = node["class"].GetString();
        if (kind.size() > 5 && kind.compare(kind.size() - 5, 5, "Popup") == 0 && node["visible"].GetBool()) {
            return &node;
        }
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            if (const rapidjson::Value* found = findPopup(child)) {
                return found;
            }
        }
        return nullptr;
    }

    void walk(const rapidjson::Value& node, engine::Rect clip) {
        if (!node["visible"].GetBool()) {
            return;
        }
        const std::string type = node["type"].GetString();
        const engine::Rect box = bboxOf(node);
        if (type == "ListView") {
            clip = box;
        }
        const bool hasText = node.HasMember("text") && node["text"].IsString() && node["text"].GetStringLength() > 0;
        if (hasText && (type == "Label" || type == "Text" || type == "Button")) {
            // A button's title sits in its middle; the rest of the bar is its background.
            const engine::Rect region =
                type == "Button"
                    ? engine::Rect{{box.getMinX() + 0.2f * box.size.width, box.getMinY() + 0.25f * box.size.height},
                                   {0.6f * box.size.width, 0.5f * box.size.height}}
                    : box;
            if (inside(region, clip) && inside(region, m_visible)) {
                m_texts.push_back({node["text"].GetString(), region});
            }
        }
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            walk(child, clip);
        }
    }

    engine::Rect m_visible;
    std::vector<Text> m_texts;
};

class AccessibleScreensTest : public ::testing::Test {
protected:
    // A store with `options` on and a saved 5 x 5 puzzle of ANIMALS (the test grid: CAT along the
    // bottom row from (0, 0), BEE up the diagonal from (0, 1)).
    void prepare(std::initializer_list<Option> options) {
        engine::SqliteSettingsStore store(settingsFile());
        for (const Option option : options) {
            PlayOptions::store(store, option, true);
        }
        store.setStringForKey(std::string(SettingsKeys::kLevelCategory), "ANIMALS");
        store.setIntegerForKey(std::string(SettingsKeys::kLevelNumber), 1);
        store.setStringForKey(std::string(SettingsKeys::kLevelMode), "Grid-5");
        store.setIntegerForKey(std::string(SettingsKeys::kGridSize), 6);
        store.setIntegerForKey(std::string(SettingsKeys::kCurrentLevelTime), 120);
        store.setIntegerForKey(std::string(SettingsKeys::kTotalCoins), 100);
        PuzzleRecord::writePuzzleDataToSettingsStore(store, 1, "Grid-5", 6, 2.0f, 0.0f, GameTestFixture::animalWords(),
                                                     {}, GameTestFixture::animalGrid());
        // A daily finished on its day, shown by the calendar and the daily's result.
        DailyRecord::recordFinished(store, kFinishedDay, 95, true);
        store.setStringForKey(std::string(SettingsKeys::kDailyDate), kFinishedDay.text());
    }

    // Runs the game headless at `frame` on the prepared store; returns its standard output.
    std::string run(Frame frame, const std::string& script, const std::string& start = "title") {
        const fs::path scriptFile = dir.writeFile("script.txt", script);
        const fs::path out = dir.path() / "stdout.txt";
        const fs::path err = dir.path() / "stderr.txt";
        const std::string command = "cd " + quoted(dir.path()) + " && '" + std::string(VT_APP_PATH) +
                                    "' --headless --seed 7 --frame-size " + std::to_string(frame.width) + "x" +
                                    std::to_string(frame.height) + " --settings " + quoted(settingsFile()) +
                                    " --start " + start + " --today " + kToday + " --script " + quoted(scriptFile) +
                                    " > " + quoted(out) + " 2> " + quoted(err);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(err);
        return readFile(out);
    }

    // Every screen and popup, each as NAME.png and NAME.json; the puzzle with two words found.
    void walkScreens(Frame frame) {
        run(frame, "ads launch never\n"
                   "wait 2.5\nshot title.png\ndump title.json\n"
                   "press Settings\nframes 2\nshot settings.png\ndump settings.json\n"
                   "press options\nframes 2\nshot options.png\ndump options.json\n"
                   "press Close\nframes 2\npress Shop\nframes 2\nshot shop.png\ndump shop.json\n"
                   "press Close\nframes 2\npress Play\nwait 1\nshot categories.png\ndump categories.json\n"
                   "press Animals\nwait 1\nshot levels.png\ndump levels.json\n"
                   "press Grid 5\nwait 1\n"
                   // CAT from (0, 0) to (2, 0), then BEE from (0, 1) to (2, 3), by the keys.
                   "key enter\nkey right\nkey right\nkey enter\n"
                   "key left\nkey left\nkey up\nkey enter\nkey right\nkey right\nkey up\nkey up\nkey enter\n"
                   "wait 1\nshot game.png\ndump game.json\n");
        // The result after grid 7, from its own start.
        run(frame, "set level-mode string Grid-7\nset gridsize int 8\n");
        run(frame, "wait 1.5\nshot result.png\ndump result.json\n", "result");
        // The puzzles of the day and the statistics, each from its own start.
        run(frame, "wait 1\nshot calendar.png\ndump calendar.json\n", "calendar");
        run(frame, "wait 1\nshot daily-result.png\ndump daily-result.json\n", "daily-result");
        run(frame, "wait 1\nshot stats.png\ndump stats.json\n", "stats");
    }

    static constexpr std::array<const char*, 11> kScreens = {"title",      "settings",     "options", "shop",
                                                             "categories", "levels",       "game",    "result",
                                                             "calendar",   "daily-result", "stats"};

    [[nodiscard]] std::vector<Text> textsOf(const std::string& screen, Frame frame) const {
        rapidjson::Document dump;
        dump.Parse(readFile(dir.path() / (screen + ".json")).c_str());
        EXPECT_FALSE(dump.HasParseError()) << screen;
        if (dump.HasParseError()) {
            return {};
        }
        const float scale =
            std::max(static_cast<float>(frame.width) / 480.0f, static_cast<float>(frame.height) / 320.0f);
        const engine::Size visible{static_cast<float>(frame.width) / scale, static_cast<float>(frame.height) / scale};
        const engine::Rect area{{(480.0f - visible.width) / 2.0f, (320.0f - visible.height) / 2.0f}, visible};
        return TextFinder(dump["scene"], area).texts();
    }

    // Every text of every screen at 4.5:1 at least; returns how many were measured.
    int expectReadableTexts(Frame frame) {
        int measured = 0;
        for (const char* screen : kScreens) {
            SCOPED_TRACE(screen);
            const std::optional<ShotPicture> shot = ShotPicture::load(dir.path() / (std::string(screen) + ".png"));
            if (!shot) {
                ADD_FAILURE() << "no shot";
                continue;
            }
            const std::vector<Text> texts = textsOf(screen, frame);
            EXPECT_FALSE(texts.empty());
            for (const Text& text : texts) {
                const double ratio = shot->textContrast(toPixels(text.box, frame));
                EXPECT_GE(ratio, kTextContrast) << "'" << text.text << "' at " << ratio << ":1";
                ++measured;
            }
        }
        return measured;
    }

    fs::path settingsFile() const { return dir.path() / "settings.sqlite"; }

    ScopedTempDirectory dir;
};

TEST_F(AccessibleScreensTest, HighContrastKeepsEveryTextAtFourAndAHalfToOne) {
    for (const Frame frame : {Frame{540, 960}, Frame{360, 640}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        fs::remove(settingsFile());
        prepare({Option::HighContrast});
        walkScreens(frame);
        // The letters of a 5 x 5 grid alone are 25 texts.
        EXPECT_GT(expectReadableTexts(frame), 60);
    }
}

TEST_F(AccessibleScreensTest, TheDarkThemeIsDarkOnEveryScreenAndItsTextsReadable) {
    const Frame frame{540, 960};
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(highContrast ? "dark, high contrast" : "dark");
        fs::remove(settingsFile());
        if (highContrast) {
            prepare({Option::DarkTheme, Option::HighContrast});
        } else {
            prepare({Option::DarkTheme});
        }
        walkScreens(frame);
        for (const char* screen : kScreens) {
            const std::optional<ShotPicture> shot = ShotPicture::load(dir.path() / (std::string(screen) + ".png"));
            ASSERT_TRUE(shot.has_value()) << screen;
            EXPECT_LT(shot->meanBrightness(), kDarkBrightness) << screen;
        }
        EXPECT_GT(expectReadableTexts(frame), 60);
    }
}

TEST_F(AccessibleScreensTest, TheMeasureFindsTheGameIsOwnLookPaleWhereHighContrastIsNot) {
    // The white titles of the bright bars in the game's own look are about 3.4:1: the measure
    // tells them apart, so it would tell a lapse of high contrast.
    prepare({});
    const Frame frame{540, 960};
    run(frame, "ads launch never\nwait 1\npress Play\nwait 1\nshot categories.png\ndump categories.json\n");
    const std::optional<ShotPicture> shot = ShotPicture::load(dir.path() / "categories.png");
    ASSERT_TRUE(shot.has_value());
    double least = 21.0;
    for (const Text& text : textsOf("categories", frame)) {
        least = std::min(least, shot->textContrast(toPixels(text.box, frame)));
    }
    EXPECT_LT(least, kTextContrast);
}

TEST_F(AccessibleScreensTest, TheGameIsOwnLookIsBrightWhichTheDarkTestWouldTellApart) {
    fs::remove(settingsFile());
    prepare({});
    run({540, 960}, "ads launch never\nwait 2.5\nshot title.png\npress Play\nwait 1\nshot categories.png\n");
    for (const char* screen : {"title", "categories"}) {
        const std::optional<ShotPicture> shot = ShotPicture::load(dir.path() / (std::string(screen) + ".png"));
        ASSERT_TRUE(shot.has_value()) << screen;
        EXPECT_GT(shot->meanBrightness(), kDarkBrightness) << screen;
    }
}

TEST_F(AccessibleScreensTest, EveryButtonIsAtLeastFortyFourCssPixelsOnA360By640Phone) {
    prepare({});
    const std::string output =
        run({360, 640}, "ads launch ready\nvideo available\nwait 2.5\naccess\n"
                        "press Settings\nframes 2\naccess\npress options\nframes 2\naccess\n"
                        "press Close\nframes 2\npress Shop\nframes 2\naccess\n"
                        "press 10 coins - watch video\nframes 2\naccess\nvideo skip\nframes 2\n"
                        "press Close\nframes 2\npress Play\nframes 2\naccess\n"
                        "press Close the advertisement\nwait 1\naccess\npress Animals\nwait 1\naccess\n"
                        "press Grid 5\nwait 1\naccess\n") +
        run({360, 640}, "wait 1\naccess\n", "calendar") + run({360, 640}, "wait 1\naccess\n", "daily-result") +
        run({360, 640}, "wait 1\naccess\n", "stats");
    std::istringstream lines(output);
    std::string line;
    int trees = 0;
    int buttons = 0;
    std::vector<std::string> dialogs;
    while (std::getline(lines, line)) {
        rapidjson::Document tree;
        tree.Parse(line.c_str());
        if (tree.HasParseError() || !tree.IsObject() || !tree.HasMember("nodes")) {
            continue;
        }
        ++trees;
        for (const rapidjson::Value& node : tree["nodes"].GetArray()) {
            const std::string role = node["role"].GetString();
            if (role == "dialog") {
                dialogs.push_back(node["name"].GetString());
            }
            if (role != "button" && role != "switch") {
                continue;
            }
            ++buttons;
            // Frame pixels are CSS pixels on a phone of one device pixel to the CSS pixel.
            EXPECT_GE(node["rect"][2].GetDouble(), kMinimumTarget) << node["name"].GetString();
            EXPECT_GE(node["rect"][3].GetDouble(), kMinimumTarget) << node["name"].GetString();
        }
    }
    // The title, both pages of the settings, the shop, the video, the ad card, the categories, the
    // grid sizes, the puzzle, the calendar (a month of days), the daily's result and the statistics.
    EXPECT_EQ(trees, 12);
    EXPECT_GT(buttons, 70);
    // The video and the ad card were among them.
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "Video"), dialogs.end());
    EXPECT_NE(std::find(dialogs.begin(), dialogs.end(), "Advertisement: Word Orchard, free download"), dialogs.end());
}

} // namespace
