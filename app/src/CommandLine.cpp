#include "CommandLine.hpp"

#include <charconv>
#include <limits>
#include <string_view>
#include <system_error>

namespace app {

namespace {

std::optional<long long> wholeNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "WxH" with both sides from 1 to the largest side.
bool parseFrameSize(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    const std::optional<long long> width = wholeNumber(text.substr(0, cross));
    const std::optional<long long> height = wholeNumber(text.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > CommandLine::MaxFrameSide ||
        *height > CommandLine::MaxFrameSide) {
        return false;
    }
    options.frameWidth = static_cast<int>(*width);
    options.frameHeight = static_cast<int>(*height);
    return true;
}

} // namespace

CommandLine::Result CommandLine::parse(const std::vector<std::string>& arguments) {
    Result result;
    Options& options = result.options;
    for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--headless") {
            options.headless = true;
            continue;
        }
        if (flag == "--memory-report") {
            options.memoryReport = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            options.showHelp = true;
            continue;
        }
        const bool takesValue = flag == "--frame-size" || flag == "--settings" || flag == "--assets" ||
                                flag == "--script" || flag == "--seed" || flag == "--start" || flag == "--today";
        if (!takesValue) {
            result.error = "unknown option '" + flag + "'";
            break;
        }
        if (i + 1 >= arguments.size()) {
            result.error = flag + " needs a value";
            break;
        }
        const std::string& value = arguments[++i];
        if (flag == "--frame-size") {
            if (!parseFrameSize(value, options)) {
                result.error = "--frame-size wants WxH in pixels, 1 to " + std::to_string(MaxFrameSide) +
                               " each, not '" + value + "'";
            }
        } else if (flag == "--settings") {
            options.settingsPath = value;
        } else if (flag == "--assets") {
            options.assetsDir = value;
        } else if (flag == "--script") {
            options.scriptPath = value;
        } else if (flag == "--seed") {
            const std::optional<long long> seed = wholeNumber(value);
            if (!seed || *seed < 0 || *seed > std::numeric_limits<std::uint32_t>::max()) {
                result.error = "--seed wants a whole number from 0 to 4294967295, not '" + value + "'";
            } else {
                options.seed = static_cast<std::uint32_t>(*seed);
            }
        } else if (flag == "--today") {
            options.today = value;
        } else {
            options.startScreen = value;
        }
        if (value.empty() && result.error.empty()) {
            result.error = flag + " needs a value";
        }
    }
    return result;
}

std::string CommandLine::usage(const std::vector<std::string>& startScreens) {
    const std::string defaultScreen = Options().startScreen;
    std::vector<std::string> screens;
    for (const std::string& name : startScreens) {
        screens.push_back(name == defaultScreen ? name + " (default)" : name);
    }
    return "usage: veka-tolmik [options]\n"
           "  --headless            no window and no audio device; frames are drawn off-screen\n"
           "  --frame-size WxH      frame size in pixels (default 540x960)\n"
           "  --settings PATH       the settings store file (default: the user's data folder)\n"
           "  --assets DIR          the asset root (default: beside the executable, then the build's)\n"
           "  --script PATH|-       run driver commands from a file or standard input\n"
           "  --seed N              seeded randomness, for reproducible runs\n"
           "  --start SCREEN        " +
           choices(screens) +
           "\n"
           "  --today YYYY-MM-DD    the date the puzzle of the day goes by (default: the device's)\n"
           "  --memory-report       at the end, print the memory held at the peak and at the end\n";
}

std::string CommandLine::choices(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            list += i + 1 == names.size() ? " or " : ", ";
        }
        list += names[i];
    }
    return list;
}

} // namespace app
