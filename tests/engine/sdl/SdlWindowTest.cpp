#include "engine/sdl/SdlWindow.hpp"

#include "NativeWindow.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/sdl/SdlBackend.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(SdlWindow, HeadlessWindowHasTheRequestedFrameSize) {
    const auto window = sdltest::headlessWindow(120, 80);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isHeadless());
    EXPECT_EQ(window->getFramePixelSize(), (engine::Size{120.0f, 80.0f}));
    EXPECT_EQ(window->getWindowSize(), (engine::Size{120.0f, 80.0f}));
    EXPECT_FALSE(window->refreshFrameSize()) << "nothing changed";
}

TEST(SdlWindow, ResizingIsReportedOnceAsAFrameSizeChange) {
    const auto window = sdltest::headlessWindow(120, 80);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window->getNative().window.get(), 90, 160);
    EXPECT_TRUE(window->refreshFrameSize());
    EXPECT_EQ(window->getFramePixelSize(), (engine::Size{90.0f, 160.0f}));
    EXPECT_FALSE(window->refreshFrameSize());
}

TEST(SdlWindow, SavedPngIsTheDrawnFrameAtFrameSize) {
    sdltest::TempDir dir;
    const auto window = sdltest::headlessWindow(120, 80);
    ASSERT_NE(window, nullptr);
    engine::SdlBackend backend(*window, {dir.path(), sdltest::fontPath(), 16});
    backend.setViewMapping(sdltest::identityView(120.0f, 80.0f));
    backend.render(engine::DrawList{{sdltest::solidRect(0.0f, 0.0f, 60.0f, 80.0f, {200, 100, 50, 255})}});
    const std::filesystem::path file = dir.path() / "shot.png";
    ASSERT_TRUE(window->savePng(file));
    window->present();

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 120);
    EXPECT_EQ(rgba->h, 80);
    const auto pixel = [rgba](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return engine::Color4B{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(10, 40), (engine::Color4B{200, 100, 50, 255}));
    EXPECT_EQ(pixel(100, 40), (engine::Color4B{0, 0, 0, 255})) << "a frame is opaque, never see-through";
    SDL_FreeSurface(rgba);
}

TEST(SdlWindow, SavingIntoAMissingFolderFailsWithALogLine) {
    sdltest::TempDir dir;
    const auto window = sdltest::headlessWindow(32, 32);
    ASSERT_NE(window, nullptr);
    std::vector<std::string> tags;
    engine::Log::ScopedCapture capture([&tags](std::string_view tag, std::string_view) { tags.emplace_back(tag); });
    EXPECT_FALSE(window->savePng(dir.path() / "no" / "such" / "folder" / "shot.png"));
    EXPECT_EQ(tags, std::vector<std::string>{"WINDOW"});
}

} // namespace
