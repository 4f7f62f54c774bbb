#include "PageDriver.hpp"

#include "ScriptParser.hpp"
#include "ScriptRunner.hpp"
#include "ScriptTarget.hpp"

#include <emscripten/emscripten.h>
#include <sstream>
#include <string>
#include <variant>

namespace app {

namespace {

// The C entry point below has no other way to reach the game; set once, for the page's life.
ScriptTarget* g_target = nullptr;

bool takesTime(const script::Command& command) {
    return std::holds_alternative<script::AdvanceFrames>(command) || std::holds_alternative<script::TouchAt>(command) ||
           std::holds_alternative<script::Tap>(command) || std::holds_alternative<script::Drag>(command) ||
           std::holds_alternative<script::KeyPress>(command) || std::holds_alternative<script::Press>(command) ||
           std::holds_alternative<script::Resize>(command) || std::holds_alternative<script::Quit>(command);
}

// The command's output, or "error: " and why.
std::string runLine(const std::string& line) {
    if (g_target == nullptr) {
        return "error: the game is not running";
    }
    const ScriptParser::Result parsed = ScriptParser::parseLine(line);
    if (parsed.isError()) {
        return "error: " + parsed.error;
    }
    if (parsed.command && takesTime(*parsed.command)) {
        return "error: in the page, time and touches come from the browser";
    }
    std::istringstream script(line);
    std::ostringstream output;
    std::ostringstream errors;
    ScriptRunner runner(*g_target, output, errors);
    if (runner.run(script) != 0 || !errors.str().empty()) {
        return "error: " + errors.str();
    }
    return output.str();
}

} // namespace

void PageDriver::attach(ScriptTarget& target) {
    g_target = &target;
}

} // namespace app

// The answer stays valid until the next call; the page copies it at once.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vt_page_driver(const char* line) {
    static std::string answer;
    answer = app::runLine(line != nullptr ? line : "");
    return answer.c_str();
}
