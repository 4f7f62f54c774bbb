#include "engine/platform/UrlPolicy.hpp"

#include "engine/core/Log.hpp"
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/sdl/SdlPlatformServices.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct UrlCase {
    const char* url;
    bool openable;
};

const UrlCase UrlCases[] = {
    {"https://example.org/app", true},
    {"http://example.org", true},
    {"HTTPS://EXAMPLE.ORG", true},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"market://details?id=game", false},
    {"/usr/bin/xterm", false},
    {" https://example.org", false},
    {"https", false},
    {"", false},
    {"httpx://example.org", false},
};

TEST(UrlPolicy, OnlyWebAddressesAreOpenable) {
    for (const UrlCase& item : UrlCases) {
        EXPECT_EQ(engine::isOpenableUrl(item.url), item.openable) << item.url;
    }
}

TEST(NullPlatformServices, RecordsAcceptedAddressesAndRefusesOthersWithALogLine) {
    engine::NullPlatformServices services;
    std::vector<std::string> expectedOpened;
    for (const UrlCase& item : UrlCases) {
        SCOPED_TRACE(item.url);
        std::vector<std::string> lines;
        engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
        EXPECT_EQ(services.openUrl(item.url), item.openable);
        if (item.openable) {
            expectedOpened.emplace_back(item.url);
            EXPECT_TRUE(lines.empty());
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{std::string("URL: refused to open ") + item.url});
        }
    }
    EXPECT_EQ(services.getOpenedUrls(), expectedOpened);
}

TEST(NullPlatformServices, RecordsTheExitStatusAndKeepsRunning) {
    engine::NullPlatformServices services;
    EXPECT_FALSE(services.getExitStatus().has_value());
    services.exitProcess(0);
    services.exitProcess(3);
    EXPECT_EQ(services.getExitStatus(), 3);
}

TEST(SdlPlatformServices, RefusesAddressesThatAreNotWebAddresses) {
    engine::SdlPlatformServices services;
    std::vector<std::string> tags;
    engine::Log::ScopedCapture capture([&tags](std::string_view tag, std::string_view) { tags.emplace_back(tag); });
    EXPECT_FALSE(services.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(services.openUrl("javascript:alert(1)"));
    EXPECT_EQ(tags, (std::vector<std::string>{"URL", "URL"}));
}

} // namespace
