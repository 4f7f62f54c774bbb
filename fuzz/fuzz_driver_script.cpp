// Feeds arbitrary bytes to the driver's script parser, line by line and as one line. Nothing may
// crash or hang, and every line must give exactly one of: nothing, a command, an error.
#include "ScriptParser.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace {

void require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void checkLine(std::string_view line) {
    const app::ScriptParser::Result result = app::ScriptParser::parseLine(line);
    require(!(result.command.has_value() && result.isError()));
    if (!result.command) {
        return;
    }
    // What a good line yields is usable as it stands: finite points, bounded counts.
    if (const auto* frames = std::get_if<app::script::AdvanceFrames>(&*result.command)) {
        require(frames->frames >= 0 && frames->frames <= app::ScriptParser::MaxFrames);
    } else if (const auto* tap = std::get_if<app::script::Tap>(&*result.command)) {
        require(std::isfinite(tap->x) && std::isfinite(tap->y));
    } else if (const auto* drag = std::get_if<app::script::Drag>(&*result.command)) {
        require(drag->steps >= 1 && drag->steps <= app::ScriptParser::MaxDragSteps);
        require(std::isfinite(drag->fromX) && std::isfinite(drag->toY));
    } else if (const auto* shot = std::get_if<app::script::Shot>(&*result.command)) {
        require(!shot->path.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkLine(input);
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = input.find('\n', start);
        const std::size_t stop = end == std::string_view::npos ? input.size() : end;
        checkLine(input.substr(start, stop - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return 0;
}
