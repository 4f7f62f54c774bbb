#pragma once

#include "SdlTestHelpers.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/render/Texture.hpp"
#include "engine/sdl/SdlBackend.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sdltest {

inline constexpr int FrameSize = 200;
inline constexpr engine::Color4B Red{255, 0, 0, 255};
inline constexpr engine::Color4B Green{0, 255, 0, 255};
inline constexpr engine::Color4B Blue{0, 0, 255, 255};
inline constexpr engine::Color4B White{255, 255, 255, 255};
inline constexpr engine::Color4B Black{0, 0, 0, 255};

/// The texture's own corners on an unturned quad: bottom-left, bottom-right, top-right, top-left.
inline constexpr std::array<engine::Vec2, 4> FullTexture{{{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};

/// An unturned sprite quad with its bottom-left corner at (x, y) in scene points.
inline engine::SpriteQuad axisQuad(std::shared_ptr<engine::Texture> texture, float x, float y, float width,
                                   float height, engine::Color4B color = White) {
    const std::array<engine::Vec2, 4> positions{{{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
    engine::SpriteQuad quad{std::move(texture), {}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad.corners[i] = {positions[i], color, FullTexture[i]};
    }
    return quad;
}

/// A label's quad of `size` scene points with its bottom-left corner at origin.
inline engine::TextQuad textQuad(std::shared_ptr<const engine::TextHandle> text, engine::Size size, engine::Vec2 origin,
                                 engine::Color4B color = White) {
    return {std::move(text),
            color,
            {{origin,
              {origin.x + size.width, origin.y},
              {origin.x + size.width, origin.y + size.height},
              {origin.x, origin.y + size.height}}}};
}

} // namespace sdltest

/// A headless 200 x 200 frame whose scene points are its pixels (y up), and a backend whose
/// asset root is a fresh temporary folder.
class SdlBackend : public ::testing::Test {
protected:
    void SetUp() override { makeBackend(256); }

    void makeBackend(std::size_t textCacheCapacity, std::filesystem::path systemFont = sdltest::fontPath(),
                     std::size_t textCacheBytes = engine::SdlBackend::Config{}.textCacheBytes) {
        backend.reset();
        if (!window) {
            window = sdltest::headlessWindow(sdltest::FrameSize, sdltest::FrameSize);
            ASSERT_NE(window, nullptr);
        }
        backend = std::make_unique<engine::SdlBackend>(
            *window, engine::SdlBackend::Config{dir.path(), std::move(systemFont), textCacheCapacity, textCacheBytes});
    }

    engine::SdlFrameImage draw(std::vector<engine::DrawCommand> commands, float viewScale = 1.0f) {
        backend->setViewMapping(sdltest::identityView(sdltest::FrameSize, sdltest::FrameSize, viewScale));
        backend->render(engine::DrawList{std::move(commands)});
        return window->readPixels();
    }

    std::shared_ptr<engine::Texture> picture(const std::string& name, int width, int height,
                                             const sdltest::PixelSource& pixel, bool withAlpha = true) {
        sdltest::writePng(dir.path() / name, width, height, pixel, withAlpha);
        return backend->loadTexture(name);
    }

    sdltest::TempDir dir;
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<engine::SdlBackend> backend;
};
