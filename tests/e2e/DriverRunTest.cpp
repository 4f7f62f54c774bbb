// Runs the driver headless against the engine demo screen (the test-only veka-tolmik-demo), as a
// player's script would.
#include "ScopedTempDirectory.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <rapidjson/document.h>
#include <string>
#include <sys/wait.h>
#include <tuple>

namespace {

namespace fs = std::filesystem;

struct ProcessResult {
    int status = -1;
    std::string output;
    std::string errors;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The demo at 270 x 480: 1.5 pixels per point, the visible area 180 x 320 from x = 150.
class Driver : public ::testing::Test {
protected:
    ProcessResult run(const std::string& script, const std::string& extraFlags = "--start engine-demo") {
        const fs::path scriptFile = dir.writeFile("script.txt", script);
        return runCommand("--headless --frame-size 270x480 --settings " + quoted(settingsFile()) + " " + extraFlags +
                          " --script " + quoted(scriptFile));
    }

    // The demo executable unless `executable` names another.
    ProcessResult runCommand(const std::string& arguments, const std::string& input = "",
                             const std::string& executable = VT_DEMO_APP_PATH) {
        const fs::path out = dir.path() / "stdout.txt";
        const fs::path err = dir.path() / "stderr.txt";
        std::string command = "'" + executable + "' " + arguments + " > " + quoted(out) + " 2> " + quoted(err);
        if (!input.empty()) {
            // `input` is printf's format: its \n become line breaks.
            command = "printf '" + input + "' | " + command;
        }
        const int raw = std::system(command.c_str());
        ProcessResult result;
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.output = readFile(out);
        result.errors = readFile(err);
        return result;
    }

    fs::path settingsFile() const { return dir.path() / "settings.sqlite"; }

    static const rapidjson::Value* findByName(const rapidjson::Value& node, const std::string& name) {
        if (node["name"].GetString() == name) {
            return &node;
        }
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            if (const rapidjson::Value* found = findByName(child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    ScopedTempDirectory dir;
};

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface loadPng(const fs::path& file) {
    Surface loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The pixel at column x, row y from the top, as r, g, b.
std::array<int, 3> pixel(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2]};
}

TEST_F(Driver, TapDumpShotSettingsAndSet) {
    const ProcessResult first = run("# the demo button counts its taps\n"
                                    "tap 240 118\n"
                                    "tap 240 118\n"
                                    "dump " +
                                    (dir.path() / "tree.json").string() +
                                    "\n"
                                    "shot " +
                                    (dir.path() / "frame.png").string() +
                                    "\n"
                                    "set total-coins int 42\n"
                                    "set level-category string TV SHOWS\n"
                                    "set sounds-enabled bool false\n"
                                    "settings\n");
    ASSERT_EQ(first.status, 0) << first.errors;

    rapidjson::Document tree;
    tree.Parse(readFile(dir.path() / "tree.json").c_str());
    ASSERT_FALSE(tree.HasParseError());
    // Two taps of two frames each, after the first frame at time zero.
    EXPECT_NEAR(tree["time"].GetDouble(), 4.0 / 60.0, 1e-4);
    const rapidjson::Value* button = findByName(tree["scene"], "demo_button");
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ((*button)["type"].GetString(), "Button");
    EXPECT_STREQ((*button)["text"].GetString(), "tapped 2");
    EXPECT_STREQ((*button)["image"].GetString(), "level_blue_1.png");

    const Surface frame = loadPng(dir.path() / "frame.png");
    ASSERT_NE(frame, nullptr) << IMG_GetError();
    EXPECT_EQ(frame->w, 270);
    EXPECT_EQ(frame->h, 480);
    // The background colour in a corner, the blue button under its title's left end.
    EXPECT_EQ(pixel(*frame, 2, 2), (std::array<int, 3>{28, 32, 46}));
    const std::array<int, 3> plate = pixel(*frame, 70, 480 - 118 * 3 / 2);
    EXPECT_GT(plate[2], plate[0] + 60);

    rapidjson::Document settings;
    settings.Parse(first.output.c_str());
    ASSERT_FALSE(settings.HasParseError()) << first.output;
    EXPECT_EQ(settings["total-coins"].GetInt(), 42);
    EXPECT_STREQ(settings["level-category"].GetString(), "TV SHOWS");
    EXPECT_FALSE(settings["sounds-enabled"].GetBool());

    // The store is a file: a later run reads what this one wrote.
    const ProcessResult second = run("settings\n");
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_EQ(second.output, first.output);
}

// AddressSanitizer's allocator tells the C library's heap statistics nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VT_ASAN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(VT_ASAN_ALLOCATOR)
constexpr bool kAllocatorReports = false;
#else
constexpr bool kAllocatorReports = true;
#endif

TEST_F(Driver, MemoryReportSaysWhatTheRunHeldAtItsPeakAndAtItsEnd) {
    EXPECT_EQ(run("frames 3\n").output.find("memory-report"), std::string::npos) << "only when asked for";
    const ProcessResult result = run("frames 30\n", "--start engine-demo --memory-report");
    ASSERT_EQ(result.status, 0) << result.errors;
    const std::string prefix = "memory-report ";
    const std::size_t at = result.output.rfind(prefix);
    ASSERT_NE(at, std::string::npos) << result.output;
    rapidjson::Document report;
    report.Parse(result.output.c_str() + at + prefix.size());
    ASSERT_FALSE(report.HasParseError()) << result.output;
    for (const char* moment : {"peak", "end"}) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(report.HasMember(moment) && report[moment].IsObject());
        const rapidjson::Value& snapshot = report[moment];
        const rapidjson::Value& kernel = snapshot["kernel"];
        EXPECT_GT(kernel["resident"].GetUint64(), 0U);
        EXPECT_GE(kernel["residentPeak"].GetUint64(), kernel["resident"].GetUint64());
        EXPECT_GT(kernel["fileBacked"].GetUint64(), 0U);
        EXPECT_GT(kernel["anonymous"].GetUint64(), 0U);
        const rapidjson::Value& heap = snapshot["heap"];
        EXPECT_GE(heap["inUse"].GetUint64(), heap["mapped"].GetUint64());
        if (kAllocatorReports) {
            EXPECT_GT(heap["inUse"].GetUint64(), 0U);
        }
        EXPECT_EQ(snapshot["frame"]["bytes"].GetUint64(), 270U * 480U * 4U);
        EXPECT_GE(snapshot["pictures"]["count"].GetUint(), 1U);
        EXPECT_GT(snapshot["pictures"]["bytes"].GetUint64(), 0U);
        EXPECT_GE(snapshot["text"]["count"].GetUint(), 1U);
        EXPECT_EQ(snapshot["fonts"]["count"].GetUint(), 1U);
        EXPECT_GT(snapshot["sqlite"]["total"].GetUint64(), 0U);
        EXPECT_STRNE(snapshot["screen"].GetString(), "");
    }
    EXPECT_GE(report["end"]["kernel"]["residentPeak"].GetUint64(), report["peak"]["kernel"]["resident"].GetUint64());
    EXPECT_NEAR(report["end"]["seconds"].GetDouble(), 30.0 / 60.0, 1e-4);
}

TEST_F(Driver, ResizeTurnsTheFrameBeforeTheNextFrameIsDrawn) {
    // Portrait 270 x 480 turned to landscape and to a tall phone; each shot has the new size,
    // drawn by the one frame the resize runs.
    const fs::path wide = dir.path() / "wide.png";
    const fs::path tall = dir.path() / "tall.png";
    const ProcessResult result =
        run("resize 480 270\nshot " + wide.string() + "\nresize 216 480\nshot " + tall.string() + "\ndump\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    for (const auto& [file, width, height] : {std::tuple{wide, 480, 270}, std::tuple{tall, 216, 480}}) {
        const Surface frame = loadPng(file);
        ASSERT_NE(frame, nullptr) << IMG_GetError();
        EXPECT_EQ(frame->w, width);
        EXPECT_EQ(frame->h, height);
        // The demo's background reaches the corners of the new frame.
        EXPECT_EQ(pixel(*frame, width - 2, height - 2), (std::array<int, 3>{28, 32, 46})) << file;
    }
    rapidjson::Document tree;
    tree.Parse(result.output.c_str());
    ASSERT_FALSE(tree.HasParseError());
    EXPECT_NEAR(tree["time"].GetDouble(), 2.0 / 60.0, 1e-4) << "one frame for each resize";
}

TEST_F(Driver, BadLineStopsWithItsNumberAndStatusTwo) {
    const fs::path before = dir.path() / "before.json";
    const fs::path after = dir.path() / "after.png";
    const ProcessResult result = run("dump " + before.string() + "\n\nswipe 1 2\nshot " + after.string() + "\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.errors.find("driver: line 3: unknown command 'swipe'"), std::string::npos) << result.errors;
    EXPECT_TRUE(fs::exists(before));
    EXPECT_FALSE(fs::exists(after));
}

TEST_F(Driver, FadeIsBlackHalfWayThrough) {
    // The up of the tap asks for the fade; its frame starts it, 14 more reach 0.25 s.
    const fs::path shot = dir.path() / "mid.png";
    const ProcessResult result = run("tap 240 88\nframes 14\nshot " + shot.string() + "\nframes 20\ndump\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    const Surface frame = loadPng(shot);
    ASSERT_NE(frame, nullptr);
    for (const auto& [x, y] : {std::pair{135, 240}, std::pair{10, 10}, std::pair{260, 470}}) {
        const std::array<int, 3> rgb = pixel(*frame, x, y);
        EXPECT_LE(rgb[0] + rgb[1] + rgb[2], 6) << x << "," << y;
    }
    // The fresh demo screen runs afterwards.
    rapidjson::Document tree;
    tree.Parse(result.output.c_str());
    ASSERT_FALSE(tree.HasParseError());
    const rapidjson::Value* button = findByName(tree["scene"], "demo_button");
    ASSERT_NE(button, nullptr);
    EXPECT_STREQ((*button)["text"].GetString(), "tap me");
}

TEST_F(Driver, DragOnTheListScrollsIt) {
    const ProcessResult result = run("drag 240 30 240 60 6\nframes 60\ndump\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    rapidjson::Document tree;
    tree.Parse(result.output.c_str());
    ASSERT_FALSE(tree.HasParseError());
    const rapidjson::Value* list = findByName(tree["scene"], "demo_list");
    ASSERT_NE(list, nullptr);
    // Six 20-point items in a 60-point view: the first item left the top of the view.
    const rapidjson::Value& first = (*list)["children"][0]["children"][0];
    const double top = first["bbox"][1].GetDouble() + first["bbox"][3].GetDouble();
    EXPECT_GT(top, 70.0 + 20.0);
}

TEST_F(Driver, ScriptFromStandardInput) {
    const ProcessResult result =
        runCommand("--headless --start engine-demo --settings " + quoted(settingsFile()) + " --seed 7 --script -",
                   "frames 2\\ndump\\n");
    ASSERT_EQ(result.status, 0) << result.errors;
    rapidjson::Document tree;
    tree.Parse(result.output.c_str());
    ASSERT_FALSE(tree.HasParseError()) << result.output;
    EXPECT_TRUE(tree["overlays"].IsArray());
    EXPECT_STREQ(tree["scene"]["type"].GetString(), "Scene");
}

TEST_F(Driver, RefusesAWrongStartOrCommandLine) {
    struct Case {
        const char* arguments;
        const char* error;
    };
    const Case cases[] = {
        {"--headless --start credits", "unknown start screen 'credits'"},
        {"--headless --frame-size big", "--frame-size wants WxH"},
        {"--headless --bogus", "unknown option '--bogus'"},
        {"--headless --script /no/such/script.txt", "cannot read the script"},
        {"--headless --assets /no/such/folder", "no asset folder at '/no/such/folder'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProcessResult result =
            runCommand(std::string(c.arguments) + " --settings " + quoted(settingsFile()), "", VT_APP_PATH);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.errors.find(c.error), std::string::npos) << result.errors;
    }
}

} // namespace
