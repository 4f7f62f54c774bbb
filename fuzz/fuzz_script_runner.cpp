// Feeds arbitrary bytes to the driver as a whole script, run against a target that only counts,
// and checks the runner and the parser against each other: the run must stop exactly at the
// first bad line (status 2, its number in the message) or at `quit` or the end (status 0), and
// must have run as many frames as the lines before that ask for. Every good line, written back
// in its plain form, must parse to the same command again.
#include "ScriptCommand.hpp"
#include "ScriptParser.hpp"
#include "ScriptRunner.hpp"
#include "ScriptTarget.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

using namespace app::script;
using app::ScriptParser;

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Counts frames and commands; every command succeeds and the game never ends.
class CountingTarget final : public app::ScriptTarget {
public:
    void advanceFrames(long count) override { frames += static_cast<unsigned long long>(count); }
    void touch(TouchPhase /*phase*/, engine::Vec2 /*point*/) override {}
    void pressKey(engine::KeyCode /*key*/) override {}
    std::string resize(int /*width*/, int /*height*/) override { return {}; }
    void lifecycle(bool /*toBackground*/) override {}
    std::string saveShot(const std::string& /*path*/) override { return {}; }
    std::string dumpJson() override { return "{}"; }
    std::string settingsJson() override { return "{}"; }
    std::string accessJson() override { return "{}"; }
    std::string press(const std::string& /*name*/) override { return {}; }
    std::string setSetting(const SetSetting& /*command*/) override { return {}; }
    std::string runAds(const Ads& /*command*/) override { return {}; }
    std::string runVideo(const Video& /*command*/) override { return {}; }
    std::string clipboardText() override { return "copied\n"; }
    std::optional<int> endedWithStatus() const override { return std::nullopt; }
    // Fuzzed paths must never reach the disk.
    std::string writeTextFile(const std::string& /*path*/, const std::string& /*text*/) override { return {}; }

    unsigned long long frames = 0;
};

// Exact for every float: its double value with enough digits to read back unchanged.
std::string number(float value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
    return text;
}

const char* phaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Down:
        return "down";
    case TouchPhase::Move:
        return "move";
    case TouchPhase::Up:
        return "up";
    case TouchPhase::Cancel:
        break;
    }
    return "cancel";
}

const char* videoName(VideoAction action) {
    switch (action) {
    case VideoAction::Available:
        return "available";
    case VideoAction::Unavailable:
        return "unavailable";
    case VideoAction::Complete:
        return "complete";
    case VideoAction::Skip:
        break;
    }
    return "skip";
}

std::string withPath(const char* name, const std::string& path) {
    return path.empty() ? std::string(name) : std::string(name) + " " + path;
}

// The plain form of a command: one line the parser reads back as the same command.
std::string plainForm(const Command& command) {
    return std::visit(
        [](const auto& c) -> std::string {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, AdvanceFrames>) {
                return "frames " + std::to_string(c.frames);
            } else if constexpr (std::is_same_v<T, TouchAt>) {
                return std::string(phaseName(c.phase)) + " " + number(c.x) + " " + number(c.y);
            } else if constexpr (std::is_same_v<T, Tap>) {
                return "tap " + number(c.x) + " " + number(c.y);
            } else if constexpr (std::is_same_v<T, Drag>) {
                return "drag " + number(c.fromX) + " " + number(c.fromY) + " " + number(c.toX) + " " + number(c.toY) +
                       " " + std::to_string(c.steps);
            } else if constexpr (std::is_same_v<T, KeyPress>) {
                return "key " + std::string(engine::keyCodeName(c.key));
            } else if constexpr (std::is_same_v<T, Resize>) {
                return "resize " + std::to_string(c.width) + " " + std::to_string(c.height);
            } else if constexpr (std::is_same_v<T, Lifecycle>) {
                return c.toBackground ? "background" : "foreground";
            } else if constexpr (std::is_same_v<T, Shot>) {
                return withPath("shot", c.path);
            } else if constexpr (std::is_same_v<T, Dump>) {
                return withPath("dump", c.path);
            } else if constexpr (std::is_same_v<T, DumpSettings>) {
                return withPath("settings", c.path);
            } else if constexpr (std::is_same_v<T, DumpAccess>) {
                return withPath("access", c.path);
            } else if constexpr (std::is_same_v<T, Press>) {
                return "press " + c.name;
            } else if constexpr (std::is_same_v<T, SetSetting>) {
                if (const int* value = std::get_if<int>(&c.value)) {
                    return "set " + c.key + " int " + std::to_string(*value);
                }
                if (const bool* value = std::get_if<bool>(&c.value)) {
                    return "set " + c.key + " bool " + (*value ? "true" : "false");
                }
                return "set " + c.key + " string " + std::get<std::string>(c.value);
            } else if constexpr (std::is_same_v<T, Ads>) {
                return "ads " + c.placement + (c.fill == AdFill::Ready ? " ready" : " never");
            } else if constexpr (std::is_same_v<T, Video>) {
                return std::string("video ") + videoName(c.action);
            } else if constexpr (std::is_same_v<T, Echo>) {
                return "echo " + c.text;
            } else if constexpr (std::is_same_v<T, Clipboard>) {
                return "clipboard";
            } else {
                static_assert(std::is_same_v<T, Quit>);
                return "quit";
            }
        },
        command);
}

// Frames the runner advances for a command: one after every touch phase and after the back key.
unsigned long long framesOf(const Command& command) {
    if (const auto* advance = std::get_if<AdvanceFrames>(&command)) {
        return static_cast<unsigned long long>(advance->frames);
    }
    if (std::holds_alternative<TouchAt>(command) || std::holds_alternative<KeyPress>(command) ||
        std::holds_alternative<Press>(command) || std::holds_alternative<Resize>(command)) {
        return 1;
    }
    if (std::holds_alternative<Tap>(command)) {
        return 2;
    }
    if (const auto* drag = std::get_if<Drag>(&command)) {
        return static_cast<unsigned long long>(drag->steps) + 2;
    }
    return 0;
}

void checkRoundTrip(const Command& command) {
    const std::string plain = plainForm(command);
    // A carriage return is dropped from the end of a line; adding one keeps a value that ends
    // in one intact.
    const ScriptParser::Result again = ScriptParser::parseLine(plain + "\r");
    require(!again.isError() && again.command.has_value());
    require(plainForm(*again.command) == plain);
}

// What the runner must do with a script: its status, the bad line's number, the frames it runs.
struct Expected {
    int status = 0;
    long badLine = 0;
    unsigned long long frames = 0;
};

// The script as the runner gets it: `dump PATH` and `settings PATH` lose their path, so a fuzzed
// script never writes files; every other line is kept as it is.
std::string runnableLine(const std::string& line, const Command& command) {
    if (const auto* dump = std::get_if<Dump>(&command); dump != nullptr && !dump->path.empty()) {
        return "dump";
    }
    if (const auto* settings = std::get_if<DumpSettings>(&command); settings != nullptr && !settings->path.empty()) {
        return "settings";
    }
    return line;
}

Expected expectedRun(const std::string& script, std::string& runnable) {
    Expected expected;
    std::istringstream lines(script);
    std::string line;
    long number = 0;
    bool stopped = false;
    while (std::getline(lines, line)) {
        ++number;
        const ScriptParser::Result parsed = ScriptParser::parseLine(line);
        require(!(parsed.isError() && parsed.command.has_value()));
        runnable += (parsed.command ? runnableLine(line, *parsed.command) : line) + "\n";
        if (stopped) {
            continue;
        }
        if (parsed.isError()) {
            expected.status = 2;
            expected.badLine = number;
            stopped = true;
            continue;
        }
        if (!parsed.command) {
            continue;
        }
        checkRoundTrip(*parsed.command);
        if (std::holds_alternative<Quit>(*parsed.command)) {
            stopped = true;
            continue;
        }
        expected.frames += framesOf(*parsed.command);
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string runnable;
    const Expected expected = expectedRun(std::string(reinterpret_cast<const char*>(data), size), runnable);

    CountingTarget target;
    std::ostringstream output;
    std::ostringstream errors;
    std::istringstream input(runnable);
    const int status = app::ScriptRunner(target, output, errors).run(input);

    require(status == expected.status);
    require(target.frames == expected.frames);
    if (expected.status == 0) {
        require(errors.str().empty());
    } else {
        const std::string prefix = "driver: line " + std::to_string(expected.badLine) + ": ";
        const std::string message = errors.str();
        require(message.compare(0, prefix.size(), prefix) == 0 && message.size() > prefix.size());
        // One line, printable: control bytes of the script never reach the terminal.
        for (std::size_t i = 0; i + 1 < message.size(); ++i) {
            const auto byte = static_cast<unsigned char>(message[i]);
            require(byte >= 0x20 && byte != 0x7f);
        }
        require(message.back() == '\n');
    }
    return 0;
}
