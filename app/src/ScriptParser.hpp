#pragma once

#include "ScriptCommand.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace app {

/// Turns one line of a driver script into a command. Pure and total: any bytes give either a
/// command, nothing (a blank line or a comment) or an error message; nothing is executed.
///
/// Words are separated by spaces or tabs; a word starting with '#' starts a comment that runs
/// to the end of the line, except inside the string value of `set`, which is the rest of the
/// line as written. A trailing carriage return is ignored.
class ScriptParser {
public:
    /// Frames per second of script time: `wait S` becomes S x FramesPerSecond frames.
    static constexpr int FramesPerSecond = 60;
    /// The largest `frames N`, and the largest `wait S` in frames (about 19 days).
    static constexpr long MaxFrames = 100'000'000;
    /// Steps of a `drag`: the default and the largest accepted.
    static constexpr int DefaultDragSteps = 8;
    static constexpr int MaxDragSteps = 10'000;

    struct Result {
        /// Empty for a blank line or a comment, and on error.
        std::optional<script::Command> command;
        /// Empty unless the line is bad.
        std::string error;

        [[nodiscard]] bool isError() const;
    };

    [[nodiscard]] static Result parseLine(std::string_view line);
};

} // namespace app
