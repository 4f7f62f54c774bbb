#include "ScriptParser.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace {

using app::ScriptParser;
namespace script = app::script;

template <typename T>
const T& commandOf(const ScriptParser::Result& result) {
    EXPECT_FALSE(result.isError()) << result.error;
    EXPECT_TRUE(result.command.has_value());
    EXPECT_TRUE(std::holds_alternative<T>(*result.command));
    static const T empty{};
    return result.command && std::holds_alternative<T>(*result.command) ? std::get<T>(*result.command) : empty;
}

TEST(ScriptParser, BlankLinesAndCommentsGiveNothing) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "#", "\r", "  \r"}) {
        SCOPED_TRACE(line);
        const ScriptParser::Result result = ScriptParser::parseLine(line);
        EXPECT_FALSE(result.isError()) << result.error;
        EXPECT_FALSE(result.command.has_value());
    }
}

TEST(ScriptParser, TimeCommandsBecomeFrames) {
    struct Case {
        const char* line;
        long frames;
    };
    const Case cases[] = {
        {"frames 5", 5},        {"frames 0", 0},        {"wait 1", 60},
        {"wait 0.5", 30},       {"wait 0.01", 1},       {"wait 0", 0},
        {"wait 2.25 # c", 135}, {"\twait\t1e1\r", 600}, {"frames 100000000", ScriptParser::MaxFrames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(commandOf<script::AdvanceFrames>(ScriptParser::parseLine(c.line)).frames, c.frames);
    }
}

TEST(ScriptParser, TouchCommandsCarryTheirPoints) {
    const script::Tap tap = commandOf<script::Tap>(ScriptParser::parseLine("tap 240 96.5"));
    EXPECT_FLOAT_EQ(tap.x, 240.0f);
    EXPECT_FLOAT_EQ(tap.y, 96.5f);

    struct PhaseCase {
        const char* line;
        script::TouchPhase phase;
    };
    const PhaseCase phases[] = {{"down -3 4", script::TouchPhase::Down},
                                {"move -3 4", script::TouchPhase::Move},
                                {"up -3 4", script::TouchPhase::Up},
                                {"cancel -3 4", script::TouchPhase::Cancel}};
    for (const PhaseCase& c : phases) {
        SCOPED_TRACE(c.line);
        const script::TouchAt touch = commandOf<script::TouchAt>(ScriptParser::parseLine(c.line));
        EXPECT_EQ(touch.phase, c.phase);
        EXPECT_FLOAT_EQ(touch.x, -3.0f);
        EXPECT_FLOAT_EQ(touch.y, 4.0f);
    }

    const script::Drag drag = commandOf<script::Drag>(ScriptParser::parseLine("drag 10 20 30 40"));
    EXPECT_EQ(drag.steps, ScriptParser::DefaultDragSteps);
    EXPECT_FLOAT_EQ(drag.toY, 40.0f);
    EXPECT_EQ(commandOf<script::Drag>(ScriptParser::parseLine("drag 10 20 30 40 3")).steps, 3);
}

TEST(ScriptParser, OutputCommandsTakeTheRestOfTheLineAsPath) {
    EXPECT_EQ(commandOf<script::Shot>(ScriptParser::parseLine("shot out/title screen.png")).path,
              "out/title screen.png");
    EXPECT_EQ(commandOf<script::Shot>(ScriptParser::parseLine("shot a.png # first")).path, "a.png");
    EXPECT_EQ(commandOf<script::Dump>(ScriptParser::parseLine("dump")).path, "");
    EXPECT_EQ(commandOf<script::Dump>(ScriptParser::parseLine("dump  tree.json  ")).path, "tree.json");
    EXPECT_EQ(commandOf<script::DumpSettings>(ScriptParser::parseLine("settings")).path, "");
    EXPECT_EQ(commandOf<script::DumpSettings>(ScriptParser::parseLine("settings s.json")).path, "s.json");
}

TEST(ScriptParser, SetKeepsTheValueTyped) {
    const script::SetSetting number = commandOf<script::SetSetting>(ScriptParser::parseLine("set total-coins int -7"));
    EXPECT_EQ(number.key, "total-coins");
    EXPECT_EQ(number.value, (std::variant<int, bool, std::string>(-7)));
    EXPECT_EQ(commandOf<script::SetSetting>(ScriptParser::parseLine("set sounds-enabled bool false")).value,
              (std::variant<int, bool, std::string>(false)));
    // The rest of the line is the string, blanks and '#' kept.
    EXPECT_EQ(commandOf<script::SetSetting>(ScriptParser::parseLine("set level-category string TV  SHOWS # x")).value,
              (std::variant<int, bool, std::string>(std::string("TV  SHOWS # x"))));
    EXPECT_EQ(commandOf<script::SetSetting>(ScriptParser::parseLine("set empty string")).value,
              (std::variant<int, bool, std::string>(std::string())));
    EXPECT_EQ(commandOf<script::SetSetting>(ScriptParser::parseLine("set k string a\r")).value,
              (std::variant<int, bool, std::string>(std::string("a"))));
}

TEST(ScriptParser, ServiceAndOtherCommands) {
    const script::Ads ads = commandOf<script::Ads>(ScriptParser::parseLine("ads launch never"));
    EXPECT_EQ(ads.placement, "launch");
    EXPECT_EQ(ads.fill, script::AdFill::Never);
    EXPECT_EQ(commandOf<script::Ads>(ScriptParser::parseLine("ads banner ready")).fill, script::AdFill::Ready);
    const std::pair<const char*, script::VideoAction> videos[] = {
        {"video available", script::VideoAction::Available},
        {"video unavailable", script::VideoAction::Unavailable},
        {"video complete", script::VideoAction::Complete},
        {"video skip", script::VideoAction::Skip}};
    for (const auto& [line, action] : videos) {
        EXPECT_EQ(commandOf<script::Video>(ScriptParser::parseLine(line)).action, action);
    }
    const std::pair<const char*, engine::KeyCode> keys[] = {
        {"key back", engine::KeyCode::Back},      {"key left", engine::KeyCode::Left},
        {"key right", engine::KeyCode::Right},    {"key up", engine::KeyCode::Up},
        {"key down", engine::KeyCode::Down},      {"key enter", engine::KeyCode::Enter},
        {"key space", engine::KeyCode::Space},    {"key tab", engine::KeyCode::Tab},
        {"key backtab", engine::KeyCode::BackTab}};
    for (const auto& [line, key] : keys) {
        EXPECT_EQ(commandOf<script::KeyPress>(ScriptParser::parseLine(line)).key, key) << line;
    }
    for (const auto& [line, width, height] :
         {std::tuple{"resize 2400 1080", 2400, 1080}, std::tuple{"resize\t1 16384 # a turn", 1, 16384}}) {
        const script::Resize resize = commandOf<script::Resize>(ScriptParser::parseLine(line));
        EXPECT_EQ(resize.width, width) << line;
        EXPECT_EQ(resize.height, height) << line;
    }
    EXPECT_TRUE(commandOf<script::Lifecycle>(ScriptParser::parseLine("background")).toBackground);
    EXPECT_FALSE(commandOf<script::Lifecycle>(ScriptParser::parseLine("foreground")).toBackground);
    commandOf<script::Quit>(ScriptParser::parseLine("quit"));
    EXPECT_EQ(commandOf<script::DumpAccess>(ScriptParser::parseLine("access")).path, "");
    EXPECT_EQ(commandOf<script::DumpAccess>(ScriptParser::parseLine("access tree.json")).path, "tree.json");
    EXPECT_EQ(commandOf<script::Press>(ScriptParser::parseLine("press  Tap to select: off # a switch")).name,
              "Tap to select: off");
    commandOf<script::Clipboard>(ScriptParser::parseLine("clipboard # what was shared"));
    EXPECT_EQ(commandOf<script::Echo>(ScriptParser::parseLine("echo  step 2 # done")).text, "step 2 # done");
    EXPECT_EQ(commandOf<script::Echo>(ScriptParser::parseLine("echo")).text, "");
}

TEST(ScriptParser, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1", "unknown command 'jump'"},
        {"Tap 1 2", "unknown command 'Tap'"},
        {"tap 1", "tap: missing Y"},
        {"tap 1 2 3", "tap: unexpected '3'"},
        {"tap x 2", "tap: X must be a finite number, not 'x'"},
        {"tap nan 2", "finite number"},
        {"tap inf 2", "finite number"},
        {"tap 1e999 2", "finite number"},
        {"tap 1,5 2", "finite number"},
        {"frames -1", "frames: N must be a whole number from 0 to 100000000"},
        {"frames 1.5", "whole number"},
        {"frames 99999999999999999999", "whole number"},
        {"wait -1", "wait: seconds must be from 0"},
        {"wait 1e9", "wait: seconds must be from 0"},
        {"drag 1 2 3 4 0", "STEPS must be a whole number from 1 to 10000"},
        {"drag 1 2 3", "missing Y2"},
        {"key home", "key: key must be back|left|right|up|down|enter|space|tab|backtab, not 'home'"},
        {"key Tab", "not 'Tab'"},
        {"key", "key: missing key"},
        {"press", "press: missing NAME"},
        {"press   # nothing", "press: missing NAME"},
        {"shot", "shot: missing PATH"},
        {"shot # no path", "shot: missing PATH"},
        {"set k", "set: missing type"},
        {"set k float 1", "type must be int|bool|string"},
        {"set k int 2147483648", "whole number from -2147483648 to 2147483647"},
        {"set k bool yes", "VALUE must be false|true"},
        {"set k int", "set: missing VALUE"},
        {"ads launch", "ads: missing fill"},
        {"ads launch soon", "fill must be ready|never"},
        {"video watch", "action must be available|unavailable|complete|skip"},
        {"quit now", "quit: unexpected 'now'"},
        {"background 1", "unexpected '1'"},
        {"resize 1080", "resize: missing H"},
        {"resize 0 1080", "resize: W must be a whole number from 1 to 16384, not '0'"},
        {"resize 1080 16385", "resize: H must be a whole number from 1 to 16384, not '16385'"},
        {"resize 1080.5 2400", "W must be a whole number"},
        {"resize 1080 2400 3", "resize: unexpected '3'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptParser::Result result = ScriptParser::parseLine(c.line);
        EXPECT_TRUE(result.isError());
        EXPECT_FALSE(result.command.has_value());
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

TEST(ScriptParser, ControlBytesInAMessageAreShownAsQuestionMarks) {
    const ScriptParser::Result result = ScriptParser::parseLine(std::string("go\x1b[2J\x07", 7));
    EXPECT_EQ(result.error, "unknown command 'go?[2J?'");
    const ScriptParser::Result nul = ScriptParser::parseLine(std::string("tap 1\0 2", 8));
    EXPECT_TRUE(nul.isError());
}

TEST(ScriptParser, SurvivesAnyBytes) {
    // Random lines built from the characters that matter to the parser, and raw bytes.
    std::mt19937 random(20240601u);
    const std::string alphabet = "tapdrgwimeoskbcvquf #\t\r0123456789.-+eEnix\xff\x80";
    const std::vector<std::string> words = {"tap",   "drag", "set",  "string", "int", "bool", "wait", "frames", "ads",
                                            "video", "shot", "dump", "#",      "1",   "-2.5", "1e38", "resize"};
    for (int i = 0; i < 20000; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j) {
            switch (random() % 3) {
            case 0:
                line += alphabet[random() % alphabet.size()];
                break;
            case 1:
                line += words[random() % words.size()] + " ";
                break;
            default:
                line += static_cast<char>(random() % 256);
                break;
            }
        }
        const ScriptParser::Result result = ScriptParser::parseLine(line);
        // Exactly one of: nothing, a command, an error.
        EXPECT_FALSE(result.command.has_value() && result.isError());
    }
}

} // namespace
