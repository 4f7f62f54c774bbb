#include "ScriptParser.hpp"

#include "CommandLine.hpp"
#include "engine/core/NumberText.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace app {

namespace {

using namespace script;

// The keys of `key NAME`, in the order of their names.
constexpr std::array<engine::KeyCode, 9> kScriptKeys = {
    engine::KeyCode::Back,  engine::KeyCode::Left, engine::KeyCode::Right,
    engine::KeyCode::Up,    engine::KeyCode::Down, engine::KeyCode::Enter,
    engine::KeyCode::Space, engine::KeyCode::Tab,  engine::KeyCode::BackTab};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the words of one line from left to right.
class Words {
public:
    explicit Words(std::string_view line) : m_line(line) {}

    /// The next word, or nullopt at the end of the line or at a comment.
    std::optional<std::string_view> next() {
        skipBlanks();
        if (atEnd()) {
            return std::nullopt;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_line.size() && !isBlank(m_line[m_pos])) {
            ++m_pos;
        }
        return m_line.substr(start, m_pos - start);
    }

    /// Everything after the next blanks, as written (comments included).
    std::string_view rawRest() {
        skipBlanks();
        return m_line.substr(m_pos);
    }

    /// Everything up to a comment, without blanks at either end.
    std::string_view restUntilComment() {
        skipBlanks();
        std::size_t end = m_pos;
        std::size_t lastWordEnd = m_pos;
        while (end < m_line.size()) {
            if (m_line[end] == '#' && (end == 0 || isBlank(m_line[end - 1]))) {
                break;
            }
            ++end;
            if (!isBlank(m_line[end - 1])) {
                lastWordEnd = end;
            }
        }
        const std::string_view rest = m_line.substr(m_pos, lastWordEnd - m_pos);
        m_pos = m_line.size();
        return rest;
    }

    [[nodiscard]] bool atEnd() {
        skipBlanks();
        return m_pos >= m_line.size() || m_line[m_pos] == '#';
    }

private:
    void skipBlanks() {
        while (m_pos < m_line.size() && isBlank(m_line[m_pos])) {
            ++m_pos;
        }
    }

    std::string_view m_line;
    std::size_t m_pos = 0;
};

std::string quoted(std::string_view word) {
    // Control bytes would garble the terminal; show them as '?'.
    std::string out = "'";
    for (const char c : word.substr(0, 60)) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7f ? '?' : c;
    }
    if (word.size() > 60) {
        out += "...";
    }
    return out + "'";
}

std::optional<float> toFloat(std::string_view word) {
    const std::optional<double> value = engine::NumberText::parseDouble(word);
    if (!value || !std::isfinite(*value) ||
        std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<long> toLong(std::string_view word) {
    long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// Parses the arguments of one command; each step records the first problem it meets.
class Arguments {
public:
    Arguments(std::string_view command, Words& words) : m_command(command), m_words(words) {}

    float number(const char* what) {
        const std::optional<std::string_view> word = required(what);
        if (!word) {
            return 0.0f;
        }
        const std::optional<float> value = toFloat(*word);
        if (!value) {
            fail(std::string(what) + " must be a finite number, not " + quoted(*word));
            return 0.0f;
        }
        return *value;
    }

    long integer(const char* what, long min, long max) {
        const std::optional<std::string_view> word = required(what);
        return word ? checkedInteger(*word, what, min, max) : 0;
    }

    std::optional<long> optionalInteger(const char* what, long min, long max) {
        if (!ok() || m_words.atEnd()) {
            return std::nullopt;
        }
        const std::optional<std::string_view> word = m_words.next();
        return checkedInteger(*word, what, min, max);
    }

    std::string word(const char* what) {
        const std::optional<std::string_view> word = required(what);
        return word ? std::string(*word) : std::string();
    }

    /// One of `choices`, as its index.
    std::size_t choice(const char* what, const std::vector<const char*>& choices) {
        const std::optional<std::string_view> word = required(what);
        if (!word) {
            return 0;
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (*word == choices[i]) {
                return i;
            }
        }
        std::string list;
        for (const char* option : choices) {
            list += list.empty() ? option : std::string("|") + option;
        }
        fail(std::string(what) + " must be " + list + ", not " + quoted(*word));
        return 0;
    }

    /// Checks that nothing but a comment is left.
    void end() {
        if (ok() && !m_words.atEnd()) {
            fail("unexpected " + quoted(*m_words.next()));
        }
    }

    [[nodiscard]] bool ok() const { return m_error.empty(); }
    [[nodiscard]] const std::string& error() const { return m_error; }
    void fail(const std::string& message) {
        if (ok()) {
            m_error = std::string(m_command) + ": " + message;
        }
    }

private:
    std::optional<std::string_view> required(const char* what) {
        if (!ok()) {
            return std::nullopt;
        }
        std::optional<std::string_view> word = m_words.next();
        if (!word) {
            fail(std::string("missing ") + what);
        }
        return word;
    }

    long checkedInteger(std::string_view word, const char* what, long min, long max) {
        const std::optional<long> value = toLong(word);
        if (!value || *value < min || *value > max) {
            fail(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                 std::to_string(max) + ", not " + quoted(word));
            return 0;
        }
        return *value;
    }

    std::string_view m_command;
    Words& m_words;
    std::string m_error;
};

ScriptParser::Result failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

template <typename T>
ScriptParser::Result finish(Arguments& args, T command) {
    args.end();
    if (!args.ok()) {
        return failure(args.error());
    }
    return {Command(std::move(command)), {}};
}

ScriptParser::Result parseWait(Arguments& args) {
    const float seconds = args.number("seconds");
    if (args.ok() && (seconds < 0.0f || seconds > static_cast<float>(ScriptParser::MaxFrames) /
                                                      static_cast<float>(ScriptParser::FramesPerSecond))) {
        args.fail("seconds must be from 0 to " +
                  std::to_string(ScriptParser::MaxFrames / ScriptParser::FramesPerSecond));
    }
    const long frames = std::lround(static_cast<double>(seconds) * ScriptParser::FramesPerSecond);
    return finish(args, AdvanceFrames{frames});
}

ScriptParser::Result parseTouch(Arguments& args, TouchPhase phase) {
    TouchAt touch{phase, 0.0f, 0.0f};
    touch.x = args.number("X");
    touch.y = args.number("Y");
    return finish(args, touch);
}

ScriptParser::Result parseDrag(Arguments& args) {
    Drag drag;
    drag.fromX = args.number("X1");
    drag.fromY = args.number("Y1");
    drag.toX = args.number("X2");
    drag.toY = args.number("Y2");
    const std::optional<long> steps = args.optionalInteger("STEPS", 1, ScriptParser::MaxDragSteps);
    drag.steps = steps ? static_cast<int>(*steps) : ScriptParser::DefaultDragSteps;
    return finish(args, drag);
}

ScriptParser::Result parseSet(Arguments& args, Words& words) {
    SetSetting set;
    set.key = args.word("KEY");
    const std::size_t type = args.choice("type", {"int", "bool", "string"});
    if (!args.ok()) {
        return failure(args.error());
    }
    if (type == 2) {
        // The rest of the line is the string, blanks and '#' included.
        std::string_view rest = words.rawRest();
        set.value = std::string(rest);
        return {Command(std::move(set)), {}};
    }
    if (type == 0) {
        set.value =
            static_cast<int>(args.integer("VALUE", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    } else {
        set.value = args.choice("VALUE", {"false", "true"}) == 1;
    }
    return finish(args, std::move(set));
}

template <typename T>
ScriptParser::Result parseOptionalPath(Arguments& args, Words& words) {
    T command;
    command.path = std::string(words.restUntilComment());
    return finish(args, std::move(command));
}

} // namespace

bool ScriptParser::Result::isError() const {
    return !error.empty();
}

ScriptParser::Result ScriptParser::parseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    Words words(line);
    const std::optional<std::string_view> name = words.next();
    if (!name || name->front() == '#') {
        return {};
    }
    Arguments args(*name, words);
    if (*name == "wait") {
        return parseWait(args);
    }
    if (*name == "frames") {
        return finish(args, AdvanceFrames{args.integer("N", 0, MaxFrames)});
    }
    if (*name == "tap") {
        const float x = args.number("X");
        const float y = args.number("Y");
        return finish(args, Tap{x, y});
    }
    if (*name == "down") {
        return parseTouch(args, TouchPhase::Down);
    }
    if (*name == "move") {
        return parseTouch(args, TouchPhase::Move);
    }
    if (*name == "up") {
        return parseTouch(args, TouchPhase::Up);
    }
    if (*name == "cancel") {
        return parseTouch(args, TouchPhase::Cancel);
    }
    if (*name == "drag") {
        return parseDrag(args);
    }
    if (*name == "key") {
        const std::size_t key =
            args.choice("key", {"back", "left", "right", "up", "down", "enter", "space", "tab", "backtab"});
        return finish(args, KeyPress{kScriptKeys[key]});
    }
    if (*name == "resize") {
        Resize resize;
        resize.width = static_cast<int>(args.integer("W", 1, CommandLine::MaxFrameSide));
        resize.height = static_cast<int>(args.integer("H", 1, CommandLine::MaxFrameSide));
        return finish(args, resize);
    }
    if (*name == "background" || *name == "foreground") {
        return finish(args, Lifecycle{*name == "background"});
    }
    if (*name == "shot") {
        Shot shot{std::string(words.restUntilComment())};
        if (shot.path.empty()) {
            args.fail("missing PATH");
        }
        return finish(args, std::move(shot));
    }
    if (*name == "dump") {
        return parseOptionalPath<Dump>(args, words);
    }
    if (*name == "settings") {
        return parseOptionalPath<DumpSettings>(args, words);
    }
    if (*name == "access") {
        return parseOptionalPath<DumpAccess>(args, words);
    }
    if (*name == "press") {
        Press press{std::string(words.restUntilComment())};
        if (press.name.empty()) {
            args.fail("missing NAME");
        }
        return finish(args, std::move(press));
    }
    if (*name == "set") {
        return parseSet(args, words);
    }
    if (*name == "ads") {
        Ads ads;
        ads.placement = args.word("PLACEMENT");
        ads.fill = args.choice("fill", {"ready", "never"}) == 0 ? AdFill::Ready : AdFill::Never;
        return finish(args, std::move(ads));
    }
    if (*name == "video") {
        const std::size_t action = args.choice("action", {"available", "unavailable", "complete", "skip"});
        return finish(args, Video{static_cast<VideoAction>(action)});
    }
    if (*name == "echo") {
        return {Command(Echo{std::string(words.rawRest())}), {}};
    }
    if (*name == "clipboard") {
        return finish(args, Clipboard{});
    }
    if (*name == "quit") {
        return finish(args, Quit{});
    }
    return failure("unknown command " + quoted(*name));
}

} // namespace app
