// Sharing a text around one press (prepare on the press, confirm on its lift, cancel when it
// leaves) and the clipboard it ends on: the null services' kept copy and SDL's clipboard.
#include "engine/platform/NullPlatformServices.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/sdl/SdlPlatformServices.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::PlatformServices;
using ShareState = PlatformServices::ShareState;

// The same steps through either kind of services.
void expectSharingAroundOnePress(PlatformServices& services) {
    EXPECT_EQ(services.shareState(), ShareState::Idle);
    // Nothing prepared: a lift shares nothing.
    EXPECT_EQ(services.confirmShare(), ShareState::Idle);

    services.prepareShare("first\nline two");
    EXPECT_EQ(services.shareState(), ShareState::Prepared);
    EXPECT_NE(services.clipboardText(), "first\nline two") << "copied before the lift";
    EXPECT_EQ(services.confirmShare(), ShareState::Copied);
    EXPECT_EQ(services.shareState(), ShareState::Copied);
    EXPECT_EQ(services.clipboardText(), "first\nline two");
    // A second lift of the same press copies nothing more.
    EXPECT_EQ(services.confirmShare(), ShareState::Idle);

    // A press that leaves the control shares nothing, even when a lift follows.
    services.prepareShare("not this");
    services.cancelShare();
    EXPECT_EQ(services.shareState(), ShareState::Idle);
    EXPECT_EQ(services.confirmShare(), ShareState::Idle);
    EXPECT_EQ(services.clipboardText(), "first\nline two");

    // Preparing again replaces what was prepared.
    services.prepareShare("old");
    services.prepareShare("new \xF0\x9F\x9F\xA9");
    EXPECT_EQ(services.confirmShare(), ShareState::Copied);
    EXPECT_EQ(services.clipboardText(), "new \xF0\x9F\x9F\xA9");

    // A plain copy needs no press.
    EXPECT_TRUE(services.copyToClipboard("plain"));
    EXPECT_EQ(services.clipboardText(), "plain");
}

TEST(Sharing, NullServicesKeepTheCopiedTextThemselves) {
    engine::NullPlatformServices services;
    EXPECT_EQ(services.clipboardText(), "");
    expectSharingAroundOnePress(services);
}

TEST(Sharing, SdlServicesCopyToSdlsClipboard) {
    // The clipboard needs SDL's video; the offscreen driver keeps the text in SDL itself.
    engine::SdlWindow::Config config;
    config.headless = true;
    config.width = 64;
    config.height = 64;
    const std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::create(config);
    ASSERT_NE(window, nullptr);
    engine::SdlPlatformServices services;
    ASSERT_TRUE(services.copyToClipboard(""));
    expectSharingAroundOnePress(services);
}

} // namespace
