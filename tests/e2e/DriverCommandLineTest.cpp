#include "CommandLine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using app::CommandLine;

TEST(CommandLine, DefaultsWithoutFlags) {
    const CommandLine::Result result = CommandLine::parse({});
    EXPECT_TRUE(result.error.empty());
    EXPECT_FALSE(result.options.headless);
    EXPECT_EQ(result.options.frameWidth, 540);
    EXPECT_EQ(result.options.frameHeight, 960);
    EXPECT_EQ(result.options.startScreen, "title");
    EXPECT_TRUE(result.options.scriptPath.empty());
    EXPECT_FALSE(result.options.seed.has_value());
    EXPECT_FALSE(result.options.memoryReport);
}

TEST(CommandLine, ReadsEveryFlag) {
    const CommandLine::Result result = CommandLine::parse(
        {"--headless", "--frame-size", "1080x1920", "--settings", "/tmp/s.sqlite", "--assets", "res", "--script", "-",
         "--seed", "4294967295", "--start", "game", "--memory-report", "--today", "2027-03-14"});
    ASSERT_TRUE(result.error.empty()) << result.error;
    const app::Options& options = result.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frameWidth, 1080);
    EXPECT_EQ(options.frameHeight, 1920);
    EXPECT_EQ(options.settingsPath, "/tmp/s.sqlite");
    EXPECT_EQ(options.assetsDir, "res");
    EXPECT_EQ(options.scriptPath, "-");
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.startScreen, "game");
    EXPECT_TRUE(options.memoryReport);
    EXPECT_EQ(options.today, "2027-03-14");
}

TEST(CommandLine, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed wants a whole number"},
        {{"--seed", "4294967296"}, "--seed wants a whole number"},
        {{"--seed", "12abc"}, "--seed wants a whole number"},
        {{"--frame-size", "540"}, "--frame-size wants WxH"},
        {{"--frame-size", "0x960"}, "--frame-size wants WxH"},
        {{"--frame-size", "540x99999"}, "--frame-size wants WxH"},
        {{"--frame-size", "540x-960"}, "--frame-size wants WxH"},
        {{"--frame-size", "x"}, "--frame-size wants WxH"},
        {{"--script", ""}, "--script needs a value"},
        {{"--start"}, "--start needs a value"},
        {{"--today"}, "--today needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const CommandLine::Result result = CommandLine::parse(c.arguments);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

TEST(CommandLine, UsageListsTheStartScreensItIsGivenAndTheDefault) {
    struct Case {
        std::vector<std::string> screens;
        const char* listed;
    };
    const Case cases[] = {
        {{"title"}, "--start SCREEN        title (default)\n"},
        {{"title", "game"}, "--start SCREEN        title (default) or game\n"},
        {{"title", "category", "level", "game", "result"},
         "--start SCREEN        title (default), category, level, game or result\n"},
        {{"menu", "title", "end"}, "--start SCREEN        menu, title (default) or end\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        const std::string usage = CommandLine::usage(c.screens);
        EXPECT_NE(usage.find(c.listed), std::string::npos) << usage;
        EXPECT_EQ(usage.rfind("usage: veka-tolmik [options]\n", 0), 0U) << usage;
    }
    EXPECT_EQ(CommandLine::choices({}), "");
}

} // namespace
