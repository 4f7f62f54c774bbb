#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the executable was asked to do.
struct Options {
    bool headless = false;
    int frameWidth = 540;
    int frameHeight = 960;
    /// Empty: the user's data folder.
    std::string settingsPath;
    /// Empty: beside the executable, then the installed data folder.
    std::string assetsDir;
    /// Empty: no script; "-" reads standard input.
    std::string scriptPath;
    std::optional<std::uint32_t> seed;
    std::string startScreen = "title";
    /// Empty: the device's local date; else the date the game goes by, as given (YYYY-MM-DD).
    std::string today;
    /// At the end, print the memory held at the run's peak and at its end, by owner.
    bool memoryReport = false;
    bool showHelp = false;
};

/// Reads the command line. Pure: nothing is opened or checked on disk.
class CommandLine {
public:
    /// The largest frame side accepted, in pixels.
    static constexpr int MaxFrameSide = 16384;

    struct Result {
        Options options;
        /// Empty unless the command line is wrong.
        std::string error;
    };

    /// `arguments` without the program name.
    [[nodiscard]] static Result parse(const std::vector<std::string>& arguments);
    /// The usage text printed for --help, naming the screens `--start` takes and its default.
    [[nodiscard]] static std::string usage(const std::vector<std::string>& startScreens);
    /// The names as a list for people: "a", "a or b", "a, b or c".
    [[nodiscard]] static std::string choices(const std::vector<std::string>& names);
};

} // namespace app
