#include "ScriptRunner.hpp"

#include "ScriptParser.hpp"
#include "ScriptTarget.hpp"

#include <istream>
#include <ostream>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <string>
#include <type_traits>
#include <variant>

namespace app {

namespace {

using namespace script;

constexpr int kBadLine = 2;

// Writes text through the target to a file, or to `output` when the path is empty.
std::string writeOut(ScriptTarget& target, const std::string& text, const std::string& path, std::ostream& output) {
    if (path.empty()) {
        output << text << '\n';
        output.flush();
        return {};
    }
    return target.writeTextFile(path, text);
}

// `text` as one JSON string: a copied text may hold line breaks, and the output is read by line.
std::string jsonString(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

// Carries out one parsed command; returns why it failed, or "".
class Executor {
public:
    Executor(ScriptTarget& target, std::ostream& output) : m_target(target), m_output(output) {}

    std::string operator()(const AdvanceFrames& command) {
        m_target.advanceFrames(command.frames);
        return {};
    }

    std::string operator()(const TouchAt& command) {
        phase(command.phase, {command.x, command.y});
        return {};
    }

    std::string operator()(const Tap& command) {
        phase(TouchPhase::Down, {command.x, command.y});
        phase(TouchPhase::Up, {command.x, command.y});
        return {};
    }

    std::string operator()(const Drag& command) {
        const engine::Vec2 from{command.fromX, command.fromY};
        const engine::Vec2 to{command.toX, command.toY};
        phase(TouchPhase::Down, from);
        for (int step = 1; step <= command.steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(command.steps);
            phase(TouchPhase::Move, from + (to - from) * t);
        }
        phase(TouchPhase::Up, to);
        return {};
    }

    std::string operator()(const KeyPress& command) {
        m_target.pressKey(command.key);
        m_target.advanceFrames(1);
        return {};
    }

    std::string operator()(const Resize& command) {
        std::string failure = m_target.resize(command.width, command.height);
        if (failure.empty()) {
            m_target.advanceFrames(1);
        }
        return failure;
    }

    std::string operator()(const Lifecycle& command) {
        m_target.lifecycle(command.toBackground);
        return {};
    }

    std::string operator()(const Shot& command) { return m_target.saveShot(command.path); }
    std::string operator()(const Dump& command) {
        return writeOut(m_target, m_target.dumpJson(), command.path, m_output);
    }

    std::string operator()(const DumpSettings& command) {
        return writeOut(m_target, m_target.settingsJson(), command.path, m_output);
    }

    std::string operator()(const DumpAccess& command) {
        return writeOut(m_target, m_target.accessJson(), command.path, m_output);
    }

    std::string operator()(const Press& command) {
        std::string failure = m_target.press(command.name);
        if (failure.empty()) {
            m_target.advanceFrames(1);
        }
        return failure;
    }

    std::string operator()(const SetSetting& command) { return m_target.setSetting(command); }
    std::string operator()(const Ads& command) { return m_target.runAds(command); }
    std::string operator()(const Video& command) { return m_target.runVideo(command); }
    std::string operator()(const Echo& command) { return writeOut(m_target, command.text, {}, m_output); }
    std::string operator()(const Clipboard& /*command*/) {
        return writeOut(m_target, jsonString(m_target.clipboardText()), {}, m_output);
    }
    std::string operator()(const Quit& /*command*/) { return {}; }

private:
    // Each phase is followed by one frame, as a finger's events arrive between frames.
    void phase(TouchPhase touchPhase, engine::Vec2 point) {
        if (m_target.endedWithStatus()) {
            return;
        }
        m_target.touch(touchPhase, point);
        m_target.advanceFrames(1);
    }

    ScriptTarget& m_target;
    std::ostream& m_output;
};

} // namespace

ScriptRunner::ScriptRunner(ScriptTarget& target, std::ostream& output, std::ostream& errors)
    : m_target(target), m_output(output), m_errors(errors) {}

int ScriptRunner::run(std::istream& script) {
    Executor executor(m_target, m_output);
    std::string line;
    long lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        const ScriptParser::Result parsed = ScriptParser::parseLine(line);
        if (parsed.isError()) {
            m_errors << "driver: line " << lineNumber << ": " << parsed.error << '\n';
            return kBadLine;
        }
        if (!parsed.command) {
            continue;
        }
        if (std::holds_alternative<Quit>(*parsed.command)) {
            return 0;
        }
        const std::string failure = std::visit(executor, *parsed.command);
        if (!failure.empty()) {
            m_errors << "driver: line " << lineNumber << ": " << failure << '\n';
            return kBadLine;
        }
        if (const std::optional<int> status = m_target.endedWithStatus()) {
            return *status;
        }
    }
    return 0;
}

} // namespace app
