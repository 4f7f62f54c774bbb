/*
 * Builds what the SDL tests feed on: temporary folders, generated PNG, WAV and text files, a font,
 * a window without a screen, and simple geometry. Pictures and sounds are computed on the spot, so
 * a test knows exactly what they hold. A failure while making a picture is reported through
 * googletest rather than returned, so the caller carries on unless it checks.
 */
#include "SdlTestHelpers.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace sdltest {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // Null when no test is running, hence the fixed name.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "sdl";
    // The counter separates folders made by one process in the same millisecond, and the process
    // id those of test programs running side by side.
    m_path = std::filesystem::temp_directory_path() / ("vt-" + name + "-" + std::to_string(SDL_GetTicks64()) + "-" +
                                                       std::to_string(counter++) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code error;
    // The error_code form reports a failed removal instead of throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(m_path, error);
}

const std::filesystem::path& TempDir::path() const {
    return m_path;
}

void writePng(const std::filesystem::path& file, int width, int height, const PixelSource& pixel, bool withAlpha) {
    std::filesystem::create_directories(file.parent_path());
    const Uint32 format = withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, withAlpha ? 32 : 24, format);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const int bytes = withAlpha ? 4 : 3;
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color4B color = pixel(x, y);
            // Rows are stepped by pitch, since SDL may pad them: 3 pixels of 3 bytes take 9 bytes,
            // but the row is rounded up to 12.
            std::uint8_t* out = rows + y * surface->pitch + x * bytes;
            out[0] = color.r;
            out[1] = color.g;
            out[2] = color.b;
            if (withAlpha) {
                out[3] = color.a;
            }
        }
    }
    // The result is kept so that the surface is freed before the assertion can return early.
    const int saved = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    ASSERT_EQ(saved, 0) << IMG_GetError();
}

namespace {

void putLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
    }
}

} // namespace

void writeWav(const std::filesystem::path& file, float seconds) {
    constexpr std::uint32_t rate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // 36 bytes of header follow this field, then one byte for each frame.
    putLittleEndian(out, 36 + frames, 4);
    out.write("WAVEfmt ", 8);
    putLittleEndian(out, 16, 4); // format chunk size
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate, 4); // bytes per second
    putLittleEndian(out, 1, 2);    // block align
    putLittleEndian(out, 8, 2);    // bits per sample
    out.write("data", 4);
    putLittleEndian(out, frames, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Unsigned 8-bit samples rest at 0x80, so these swing 16 either way. Each level lasts 20
        // samples, giving 40 to a cycle and 200 Hz at a rate of 8000.
        out.put(static_cast<char>((i / 20) % 2 == 0 ? 0x90 : 0x70));
    }
}

void writeText(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::filesystem::path fontPath() {
    const std::filesystem::path asset = std::filesystem::path(VT_RESOURCES_DIR) / "fonts" / "sans-regular.ttf";
    if (std::filesystem::exists(asset)) {
        return asset;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<engine::SdlWindow> headlessWindow(int width, int height) {
    engine::SdlWindow::Config config;
    config.width = width;
    config.height = height;
    config.headless = true;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::create(config);
    // A function that returns a value cannot use ASSERT_NE, so the caller gets the null and has to
    // check it.
    EXPECT_NE(window, nullptr) << "no headless window: " << SDL_GetError();
    return window;
}

engine::ViewMapping identityView(float width, float height, float scale) {
    engine::ViewMapping view;
    view.scale = scale;
    view.framePixels = {width, height};
    return view;
}

engine::TriangleBatch solidRect(float x, float y, float width, float height, engine::Color4B color) {
    const engine::Vec2 a{x, y};
    const engine::Vec2 b{x + width, y};
    const engine::Vec2 c{x + width, y + height};
    const engine::Vec2 d{x, y + height};
    return {{{a, color}, {b, color}, {c, color}, {a, color}, {c, color}, {d, color}}};
}

int colorDistance(engine::Color4B a, engine::Color4B b) {
    // The largest gap in one channel, not a sum: (10, 20, 30, 255) and (12, 15, 30, 255) are 5
    // apart.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

} // namespace sdltest
