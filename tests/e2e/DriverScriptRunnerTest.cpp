#include "ScriptRunner.hpp"
#include "ScriptTarget.hpp"
#include "ServiceCommands.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace script = app::script;

// Writes down what the script asked for, in order.
class RecordingTarget final : public app::ScriptTarget {
public:
    void advanceFrames(long count) override {
        frames += count;
        log.push_back("frames " + std::to_string(count));
        if (endAfterFrames > 0 && frames >= endAfterFrames) {
            ended = true;
        }
    }
    void touch(script::TouchPhase phase, engine::Vec2 point) override {
        static const char* names[] = {"down", "move", "up", "cancel"};
        std::ostringstream line;
        line << names[static_cast<int>(phase)] << " " << point.x << " " << point.y;
        log.push_back(line.str());
    }
    void pressKey(engine::KeyCode key) override { log.push_back(std::string(engine::keyCodeName(key))); }
    std::string resize(int width, int height) override {
        log.push_back("resize " + std::to_string(width) + "x" + std::to_string(height));
        return width > 8000 ? "no window that large" : "";
    }
    void lifecycle(bool toBackground) override { log.push_back(toBackground ? "background" : "foreground"); }
    std::string saveShot(const std::string& path) override {
        log.push_back("shot " + path);
        return path == "/unwritable.png" ? "cannot write a PNG to /unwritable.png" : "";
    }
    std::string dumpJson() override { return R"({"time": 0})"; }
    std::string settingsJson() override { return R"({"total-coins":100})"; }
    std::string accessJson() override { return R"({"nodes":[]})"; }
    std::string press(const std::string& name) override {
        log.push_back("press " + name);
        return name == "Nobody" ? "nothing called 'Nobody' can be pressed now" : "";
    }
    std::string setSetting(const script::SetSetting& command) override {
        log.push_back("set " + command.key);
        return {};
    }
    std::string runAds(const script::Ads& command) override { return services.runAds(command, notes); }
    std::string runVideo(const script::Video& command) override { return services.runVideo(command, notes); }
    std::string clipboardText() override {
        log.push_back("clipboard");
        return clipboard;
    }
    std::optional<int> endedWithStatus() const override { return ended ? std::optional<int>(3) : std::nullopt; }

    std::vector<std::string> log;
    std::string clipboard;
    long frames = 0;
    long endAfterFrames = 0;
    bool ended = false;
    app::ServiceCommands services;
    std::ostringstream notes;
};

struct ScriptRun {
    int status = 0;
    std::string output;
    std::string errors;
};

ScriptRun runScript(RecordingTarget& target, const std::string& text) {
    std::istringstream input(text);
    std::ostringstream output;
    std::ostringstream errors;
    app::ScriptRunner runner(target, output, errors);
    const int status = runner.run(input);
    return {status, output.str(), errors.str()};
}

TEST(ScriptRunner, GesturesRunAFrameAfterEveryPhase) {
    RecordingTarget target;
    const ScriptRun run = runScript(target, "tap 10 20\ndrag 0 0 30 60 3\nkey back\nkey backtab\ncancel 1 2\n");
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> expected = {
        "down 10 20", "frames 1", "up 10 20",   "frames 1",                           // tap
        "down 0 0",   "frames 1", "move 10 20", "frames 1", "move 20 40", "frames 1", // drag...
        "move 30 60", "frames 1", "up 30 60",   "frames 1",                           // ...3 steps
        "back",       "frames 1",                                                     // key back
        "backtab",    "frames 1",                                                     // key backtab
        "cancel 1 2", "frames 1",
    };
    EXPECT_EQ(target.log, expected);
}

TEST(ScriptRunner, AResizeShowsInTheFrameAfterIt) {
    RecordingTarget target;
    const ScriptRun run = runScript(target, "resize 2400 1080\nresize 1080 2400\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(target.log, (std::vector<std::string>{"resize 2400x1080", "frames 1", "resize 1080x2400", "frames 1"}));
}

TEST(ScriptRunner, ABadLineStopsWithItsNumberAndStatusTwo) {
    struct Case {
        const char* name;
        const char* script;
        const char* error;
        std::size_t commandsRun;
    };
    const Case cases[] = {
        {"unknown command", "frames 1\n# fine\n\nfly away\nframes 2\n", "driver: line 4: unknown command 'fly'\n", 1},
        {"bad argument first", "tap here there\n", "driver: line 1: tap: X must be a finite number, not 'here'\n", 0},
        {"a command that cannot be done", "shot /unwritable.png\nframes 1\n",
         "driver: line 1: cannot write a PNG to /unwritable.png\n", 1},
        {"a resize the window refuses", "resize 9000 100\nframes 1\n", "driver: line 1: no window that large\n", 1},
        {"windows line ends", "frames 1\r\nframes x\r\n",
         "driver: line 2: frames: N must be a whole number from 0 to 100000000, not 'x'\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget target;
        const ScriptRun run = runScript(target, c.script);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.errors, c.error);
        EXPECT_EQ(target.log.size(), c.commandsRun);
    }
}

TEST(ScriptRunner, QuitAndTheEndOfTheScriptExitZero) {
    RecordingTarget target;
    ScriptRun run = runScript(target, "frames 2\nquit\nframes 5\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(target.frames, 2);
    RecordingTarget other;
    run = runScript(other, "frames 2\nframes 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(other.frames, 5);
}

TEST(ScriptRunner, AGameThatEndsStopsTheScriptWithItsStatus) {
    RecordingTarget target;
    target.endAfterFrames = 2;
    const ScriptRun run = runScript(target, "frames 1\ntap 5 5\nframes 10\n");
    EXPECT_EQ(run.status, 3);
    // The tap's up comes after the game ended: it is not sent.
    EXPECT_EQ(target.log, (std::vector<std::string>{"frames 1", "down 5 5", "frames 1"}));
}

TEST(ScriptRunner, DumpAndSettingsGoToStandardOutputOrAFile) {
    RecordingTarget target;
    const std::string file = ::testing::TempDir() + "driver-runner-settings.json";
    const ScriptRun run = runScript(target, "dump\nsettings\nsettings " + file + "\nset a int 1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "{\"time\": 0}\n{\"total-coins\":100}\n");
    std::ifstream written(file);
    std::string content((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "{\"total-coins\":100}\n");
    EXPECT_EQ(target.log.back(), "set a");

    const ScriptRun unwritable = runScript(target, "dump /no/such/folder/tree.json\n");
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(unwritable.errors, "driver: line 1: cannot write /no/such/folder/tree.json\n");
}

TEST(ScriptRunner, PressRunsAFrameAfterItAndANameNothingHasStopsTheScript) {
    RecordingTarget target;
    ScriptRun run = runScript(target, "access\npress Sounds on # the toggle\npress Nobody\nframes 4\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "{\"nodes\":[]}\n");
    EXPECT_EQ(run.errors, "driver: line 3: nothing called 'Nobody' can be pressed now\n");
    EXPECT_EQ(target.log, (std::vector<std::string>{"press Sounds on", "frames 1", "press Nobody"}));
}

TEST(ScriptRunner, ClipboardPrintsWhatWasCopiedAsOneJsonLine) {
    RecordingTarget target;
    struct Case {
        std::string copied;
        const char* printed;
    };
    const Case cases[] = {
        {"", "\"\"\n"},
        {"Veka Tolmik Daily #2\n\xF0\x9F\x9F\xA9 \"quoted\"",
         "\"Veka Tolmik Daily #2\\n\xF0\x9F\x9F\xA9 \\\"quoted\\\"\"\n"},
    };
    for (const Case& c : cases) {
        target.clipboard = c.copied;
        const ScriptRun run = runScript(target, "clipboard\n");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, c.printed);
        EXPECT_EQ(target.log.back(), "clipboard");
    }
    EXPECT_EQ(runScript(target, "clipboard now\n").errors, "driver: line 1: clipboard: unexpected 'now'\n");
}

TEST(ServiceCommands, EmptyTableSaysSoAndGoesOn) {
    RecordingTarget target;
    const ScriptRun run = runScript(target, "ads launch ready\nvideo complete\nframes 1\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(target.notes.str(), "driver: no ad service present\ndriver: no video service present\n");
    EXPECT_EQ(target.frames, 1);
}

TEST(ServiceCommands, RegisteredHandlersGetTheCommandsAndMayRefuseThem) {
    RecordingTarget target;
    std::vector<std::string> calls;
    target.services.setAdHandler([&calls](const std::string& placement, script::AdFill fill) -> std::string {
        calls.push_back(placement + (fill == script::AdFill::Ready ? " ready" : " never"));
        return placement == "nowhere" ? "no placement 'nowhere'" : "";
    });
    target.services.setVideoHandler([&calls](script::VideoAction action) -> std::string {
        calls.push_back("video " + std::to_string(static_cast<int>(action)));
        return action == script::VideoAction::Complete ? "no video is showing" : "";
    });
    EXPECT_TRUE(target.services.hasAdHandler());
    const ScriptRun run = runScript(target, "ads launch never\nvideo skip\nads nowhere ready\nframes 1\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "driver: line 3: no placement 'nowhere'\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"launch never", "video 3", "nowhere ready"}));
    EXPECT_TRUE(target.notes.str().empty());

    const ScriptRun video = runScript(target, "video complete\n");
    EXPECT_EQ(video.errors, "driver: line 1: no video is showing\n");
}

} // namespace
