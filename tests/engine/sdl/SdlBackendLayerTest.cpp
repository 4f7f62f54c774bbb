// Cached layers in the SDL backend: painted as the frame would be drawn there, shown pixel for
// pixel, and taken into account when skipping what an opaque picture covers.

#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Texture.hpp"
#include "engine/sdl/SdlBackend.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color4B;
using engine::DrawCommand;
using sdltest::axisQuad;
using sdltest::Black;
using sdltest::Blue;
using sdltest::FrameSize;
using sdltest::Green;
using sdltest::Red;
using sdltest::solidRect;
using sdltest::White;

constexpr float kSize = static_cast<float>(FrameSize);

// A triangle of one colour, in scene points.
engine::TriangleBatch triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, Color4B color) {
    return {{{a, color}, {b, color}, {c, color}}};
}

engine::TextQuad textAt(std::shared_ptr<const engine::TextHandle> text, engine::Vec2 origin, Color4B color) {
    const engine::Size size = text->getSize();
    return sdltest::textQuad(std::move(text), size, origin, color);
}

// `inside` painted into `target` with its top-left at frame pixel (x, y), then shown there.
std::vector<DrawCommand> layered(std::vector<DrawCommand> beneath, const std::shared_ptr<engine::Texture>& target,
                                 int x, int y, const std::vector<DrawCommand>& inside) {
    std::vector<DrawCommand> commands = std::move(beneath);
    commands.emplace_back(engine::LayerPaintBegin{target, x, y});
    commands.insert(commands.end(), inside.begin(), inside.end());
    commands.emplace_back(engine::LayerPaintEnd{});
    commands.emplace_back(engine::LayerShow{target, x, y});
    return commands;
}

int differingPixels(const engine::SdlFrameImage& a, const engine::SdlFrameImage& b) {
    int differing = 0;
    for (int y = 0; y < FrameSize; ++y) {
        for (int x = 0; x < FrameSize; ++x) {
            differing += a.pixelAt(x, y) != b.pixelAt(x, y) ? 1 : 0;
        }
    }
    return differing;
}

} // namespace

TEST_F(SdlBackend, ACachedLayerShowsExactlyThePixelsItsCommandsDrawOnTheFrameThere) {
    const auto cover = picture(
        "cover.png", 16, 16,
        [](int x, int /*y*/) {
            return Color4B{static_cast<std::uint8_t>(x * 16), 90, 200, 255};
        },
        false);
    const auto halfClear = picture("half-clear.png", 8, 8, [](int, int) { return Color4B{255, 0, 0, 128}; });
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(halfClear, nullptr);
    const auto word = backend->prepareText({"Layer", "", 18.0f, 0.0f, engine::TextAlignment::Center});
    struct Case {
        const char* name;
        int x, y, width, height;
        std::vector<DrawCommand> inside;
    };
    const Case cases[] = {
        {"the whole frame over an opaque picture",
         0,
         0,
         FrameSize,
         FrameSize,
         {axisQuad(cover, 0.0f, 0.0f, kSize, kSize),
          triangle({10.0f, 10.0f}, {190.0f, 40.0f}, {60.0f, 170.0f}, {0, 255, 0, 100}),
          axisQuad(halfClear, 30.5f, 40.25f, 100.0f, 60.0f), textAt(word, {20.3f, 120.7f}, {0, 0, 0, 255})}},
        // Frame pixels 20..140 across and 30..130 down: scene y 70 to 170.
        {"a part of the frame, opaque all over",
         20,
         30,
         120,
         100,
         {solidRect(20.0f, 70.0f, 120.0f, 100.0f, Green),
          triangle({25.0f, 75.0f}, {135.0f, 90.0f}, {60.0f, 160.0f}, {255, 0, 0, 100}),
          axisQuad(halfClear, 30.5f, 80.25f, 50.0f, 60.0f), textAt(word, {40.6f, 100.2f}, {0, 0, 0, 255})}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::vector<DrawCommand> direct{solidRect(0.0f, 0.0f, kSize, kSize, White)};
        direct.insert(direct.end(), item.inside.begin(), item.inside.end());
        const engine::SdlFrameImage expected = draw(direct);
        const auto target = backend->createLayerTarget(item.width, item.height);
        ASSERT_NE(target, nullptr);
        const engine::SdlFrameImage painted =
            draw(layered({solidRect(0.0f, 0.0f, kSize, kSize, White)}, target, item.x, item.y, item.inside));
        EXPECT_EQ(backend->getLastFrameStats().layerPaints, 1u);
        EXPECT_EQ(differingPixels(painted, expected), 0);
        // Shown again unchanged, over another frame's beneath.
        const engine::SdlFrameImage shown =
            draw({solidRect(0.0f, 0.0f, kSize, kSize, White), engine::LayerShow{target, item.x, item.y}});
        EXPECT_EQ(backend->getLastFrameStats().layerPaints, 0u);
        EXPECT_EQ(backend->getLastFrameStats().layerShows, 1u);
        EXPECT_EQ(differingPixels(shown, expected), 0);
    }
}

TEST_F(SdlBackend, WhatAnOpaqueLayerCoversIsNotDrawnInTheFrameNorInTheLayer) {
    const auto cover = picture(
        "cover.png", 16, 16, [](int, int) { return Blue; }, false);
    ASSERT_NE(cover, nullptr);
    struct Case {
        const char* name;
        std::vector<DrawCommand> inside;
        unsigned hidden;
        Color4B centre;
        Color4B corner;
    };
    const Case cases[] = {
        // The white beneath and the red in the layer before its picture.
        {"a layer with an opaque picture over all of it",
         {solidRect(0.0f, 0.0f, kSize, kSize, Red), axisQuad(cover, 0.0f, 0.0f, kSize, kSize)},
         2,
         Blue,
         Blue},
        {"a layer filled opaque all over",
         {solidRect(0.0f, 0.0f, kSize, kSize, Red), solidRect(0.0f, 0.0f, kSize, kSize, Green)},
         2,
         Green,
         Green},
        {"a layer with transparent parts", {solidRect(50.0f, 50.0f, 100.0f, 100.0f, Green)}, 0, Green, White},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto target = backend->createLayerTarget(FrameSize, FrameSize);
        const auto frame = draw(layered({solidRect(0.0f, 0.0f, kSize, kSize, White)}, target, 0, 0, item.inside));
        EXPECT_EQ(backend->getLastFrameStats().hiddenDraws, item.hidden);
        EXPECT_EQ(frame.pixelAt(100, 100), item.centre);
        EXPECT_EQ(frame.pixelAt(5, 5), item.corner);
        // Shown alone later, the opaque one still hides what is beneath it.
        static_cast<void>(draw({solidRect(0.0f, 0.0f, kSize, kSize, White), engine::LayerShow{target, 0, 0}}));
        EXPECT_EQ(backend->getLastFrameStats().hiddenDraws, item.hidden > 0 ? 1u : 0u);
    }
}

TEST_F(SdlBackend, AClipAroundALayerLimitsWhereItShowsNotWhatItPaints) {
    const auto target = backend->createLayerTarget(FrameSize, FrameSize);
    const auto clipped = draw({engine::ClipPush{{{0.0f, 0.0f}, {100.0f, kSize}}}, engine::LayerPaintBegin{target, 0, 0},
                               solidRect(0.0f, 0.0f, kSize, kSize, Green), engine::LayerPaintEnd{},
                               engine::LayerShow{target, 0, 0}, engine::ClipPop{}});
    EXPECT_EQ(clipped.pixelAt(50, 100), Green);
    EXPECT_EQ(clipped.pixelAt(150, 100), Black);
    const auto whole = draw({engine::LayerShow{target, 0, 0}});
    EXPECT_EQ(whole.pixelAt(150, 100), Green) << "painted whole";
}

TEST_F(SdlBackend, ALayerPaintedInsideAnotherLandsWhereTheFrameHasIt) {
    const auto outer = backend->createLayerTarget(160, 160);
    const auto inner = backend->createLayerTarget(40, 40);
    // The outer layer covers frame pixels 20..180; the inner one 100..140 across, 60..100 down,
    // which is scene y 100 to 140.
    const auto frame = draw({engine::LayerPaintBegin{outer, 20, 20}, solidRect(20.0f, 20.0f, 160.0f, 160.0f, Blue),
                             engine::LayerPaintBegin{inner, 100, 60}, solidRect(0.0f, 0.0f, kSize, kSize, Red),
                             engine::LayerPaintEnd{}, engine::LayerShow{inner, 100, 60}, engine::LayerPaintEnd{},
                             engine::LayerShow{outer, 20, 20}});
    EXPECT_EQ(frame.pixelAt(120, 80), Red);
    EXPECT_EQ(frame.pixelAt(99, 80), Blue);
    EXPECT_EQ(frame.pixelAt(120, 100), Blue);
    EXPECT_EQ(frame.pixelAt(10, 10), Black);
    EXPECT_EQ(backend->getLastFrameStats().layerPaints, 2u);
    EXPECT_EQ(backend->getLastFrameStats().layerShows, 2u);
}
