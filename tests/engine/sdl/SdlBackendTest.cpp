#include "engine/sdl/SdlBackend.hpp"

#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/ViewMapping.hpp"
#include "engine/sdl/SdlWindow.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Color4B;
using engine::DrawCommand;
using engine::Size;
using engine::SpriteQuad;
using engine::Vec2;
using sdltest::axisQuad;
using sdltest::Black;
using sdltest::Blue;
using sdltest::colorDistance;
using sdltest::FrameSize;
using sdltest::FullTexture;
using sdltest::Green;
using sdltest::Red;
using sdltest::White;

// A picture's placement: scaled, sheared along x, then turned clockwise about its centre.
struct Placement {
    const char* name;
    float rotation;
    float scaleX;
    float scaleY;
    float shear;

    [[nodiscard]] std::array<float, 4> matrix() const {
        const float radians = rotation * 3.14159265f / 180.0f;
        const float c = std::cos(radians);
        const float s = std::sin(radians);
        // Clockwise turn with y up: (x, y) -> (x c + y s, -x s + y c), applied after the shear.
        return {c * scaleX, (c * shear + s) * scaleY, -s * scaleX, (-s * shear + c) * scaleY};
    }

    [[nodiscard]] Vec2 toScene(Vec2 local, Vec2 centre, Size size) const {
        const auto m = matrix();
        const Vec2 d{local.x - size.width / 2.0f, local.y - size.height / 2.0f};
        return {centre.x + m[0] * d.x + m[1] * d.y, centre.y + m[2] * d.x + m[3] * d.y};
    }

    [[nodiscard]] Vec2 toLocal(Vec2 scene, Vec2 centre, Size size) const {
        const auto m = matrix();
        const float det = m[0] * m[3] - m[1] * m[2];
        const Vec2 d{scene.x - centre.x, scene.y - centre.y};
        return {(m[3] * d.x - m[1] * d.y) / det + size.width / 2.0f,
                (-m[2] * d.x + m[0] * d.y) / det + size.height / 2.0f};
    }
};

// 40 x 20 with four differently coloured quarters, so every turn and mirror shows.
Color4B quarterColor(int x, int yFromTop) {
    if (yFromTop < 10) {
        return x < 20 ? Red : Green;
    }
    return x < 20 ? Blue : White;
}

TEST_F(SdlBackend, SpriteQuadCoversThePixelsOfItsTransform) {
    const Size size{40.0f, 20.0f};
    const auto texture = picture("quarters.png", 40, 20, quarterColor);
    ASSERT_NE(texture, nullptr);
    const Vec2 centre{100.0f, 100.0f};
    const Placement placements[] = {
        {"unturned", 0.0f, 1.0f, 1.0f, 0.0f},
        {"quarter turn clockwise", 90.0f, 1.0f, 1.0f, 0.0f},
        {"half turn", 180.0f, 1.0f, 1.0f, 0.0f},
        {"three quarter turn", 270.0f, 1.0f, 1.0f, 0.0f},
        {"eighth turn", 45.0f, 1.0f, 1.0f, 0.0f},
        {"uneven scale", 0.0f, 2.0f, 1.5f, 0.0f},
        {"turned with uneven scale", 90.0f, 2.0f, 1.5f, 0.0f},
        {"mirrored", 0.0f, -1.0f, 1.0f, 0.0f},
        {"upside down", 0.0f, 1.0f, -1.0f, 0.0f},
        {"mirrored and turned", 30.0f, -1.5f, 1.0f, 0.0f},
        {"skewed", 20.0f, 1.5f, 1.5f, 0.4f},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.name);
        const std::array<Vec2, 4> local{{{0.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 20.0f}, {0.0f, 20.0f}}};
        SpriteQuad quad{texture, {}};
        for (std::size_t i = 0; i < 4; ++i) {
            quad.corners[i] = {placement.toScene(local[i], centre, size), White, FullTexture[i]};
        }
        const engine::SdlFrameImage frame = draw({quad});
        // Stay clear of edges and quarter borders, where sampling rightly mixes colours.
        const float margin = 3.0f / std::min(std::fabs(placement.scaleX), std::fabs(placement.scaleY));
        const auto nearBorder = [margin](float value, std::initializer_list<float> borders) {
            for (float border : borders) {
                if (std::fabs(value - border) < margin) {
                    return true;
                }
            }
            return false;
        };
        int covered = 0;
        int wrong = 0;
        for (int y = 0; y < FrameSize; ++y) {
            for (int x = 0; x < FrameSize; ++x) {
                const Color4B seen = frame.pixelAt(x, y);
                covered += seen != Black ? 1 : 0;
                const Vec2 scene{static_cast<float>(x) + 0.5f, static_cast<float>(FrameSize - y) - 0.5f};
                const Vec2 at = placement.toLocal(scene, centre, size);
                if (nearBorder(at.x, {0.0f, 20.0f, 40.0f}) || nearBorder(at.y, {0.0f, 10.0f, 20.0f})) {
                    continue;
                }
                const bool inside = at.x > 0.0f && at.x < 40.0f && at.y > 0.0f && at.y < 20.0f;
                const Color4B expected =
                    inside ? quarterColor(static_cast<int>(at.x), static_cast<int>(20.0f - at.y)) : Black;
                if (colorDistance(seen, expected) > 12 && wrong++ < 3) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(seen.r) << "," << int(seen.g) << ","
                                  << int(seen.b) << ", expected " << int(expected.r) << "," << int(expected.g) << ","
                                  << int(expected.b);
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        // Edge pixels are partly covered; allow one pixel all around.
        const float area = 800.0f * std::fabs(placement.scaleX * placement.scaleY);
        const float perimeter = 2.0f * (40.0f * std::fabs(placement.scaleX) + 20.0f * std::fabs(placement.scaleY));
        EXPECT_NEAR(static_cast<float>(covered), area, perimeter);
    }
}

TEST_F(SdlBackend, TriangleBatchFillsItsColourAtItsCentre) {
    struct Case {
        const char* name;
        std::vector<engine::ColoredVertex> vertices;
        Vec2 centre;
        Color4B expected;
    };
    const Color4B teal{0, 128, 128, 255};
    const Color4B halfRed{255, 0, 0, 128};
    auto rect = sdltest::solidRect(50.0f, 60.0f, 80.0f, 40.0f, teal).vertices;
    auto translucent = sdltest::solidRect(50.0f, 60.0f, 80.0f, 40.0f, halfRed).vertices;
    const Case cases[] = {
        {"one triangle",
         {{{40.0f, 40.0f}, teal}, {{160.0f, 40.0f}, teal}, {{100.0f, 160.0f}, teal}},
         {100.0f, 80.0f},
         teal},
        {"rectangle of two triangles", rect, {90.0f, 80.0f}, teal},
        {"translucent rectangle over black", translucent, {90.0f, 80.0f}, {128, 0, 0, 255}},
        {"fan of mixed colours",
         {{{100.0f, 100.0f}, Red}, {{140.0f, 100.0f}, Red}, {{100.0f, 140.0f}, Red}},
         {110.0f, 110.0f},
         Red},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto frame = draw({engine::TriangleBatch{item.vertices}});
        const int x = static_cast<int>(item.centre.x);
        const int y = FrameSize - 1 - static_cast<int>(item.centre.y);
        EXPECT_LE(colorDistance(frame.pixelAt(x, y), item.expected), 2);
        EXPECT_EQ(frame.pixelAt(5, 5), Black);
    }
}

// A translucent fill drawn first on the frame is computed against the black clear instead of
// blended; the pixels must be exactly what blending gives, and fills drawn later still blend
// with what lies under them.
TEST_F(SdlBackend, TranslucentFillsGiveExactlyTheirBlendedPixels) {
    const Color4B tint{255, 255, 255, 240};
    const Color4B halfWhite{255, 255, 255, 128};
    const Color4B odd{201, 77, 13, 99};
    const auto fill = [](Color4B color) { return sdltest::solidRect(40.0f, 40.0f, 120.0f, 120.0f, color).vertices; };
    const auto joined = [](std::vector<engine::ColoredVertex> first, const std::vector<engine::ColoredVertex>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    struct Case {
        const char* name;
        std::vector<engine::DrawCommand> commands;
        Color4B expected;
    };
    const Case cases[] = {
        {"first on the frame", {engine::TriangleBatch{fill(tint)}}, {240, 240, 240, 255}},
        {"first, odd colour and alpha", {engine::TriangleBatch{fill(odd)}}, {78, 29, 5, 255}},
        // Over red: 255 * 127 / 255 + 128 = 255, 0 + 128 = 128.
        {"after an opaque fill in its batch",
         {engine::TriangleBatch{joined(fill(Red), fill(halfWhite))}},
         {255, 128, 128, 255}},
        {"in a later batch",
         {engine::TriangleBatch{fill(Red)}, engine::TriangleBatch{fill(halfWhite)}},
         {255, 128, 128, 255}},
        // 128 first, then 128 * 127 / 255 + 128 = 191.
        {"over the first one in its batch",
         {engine::TriangleBatch{joined(fill(halfWhite), fill(halfWhite))}},
         {191, 191, 191, 255}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto frame = draw(item.commands);
        EXPECT_EQ(frame.pixelAt(100, 100), item.expected);
        EXPECT_EQ(frame.pixelAt(5, 5), Black);
    }
}

TEST_F(SdlBackend, TwoTrianglesSharingAnEdgeButNotADiagonalLeaveTheirGap) {
    // Both halves lie on the rectangle's corners but overlap, leaving its top quarter empty.
    const Vec2 a{40.0f, 40.0f};
    const Vec2 b{160.0f, 40.0f};
    const Vec2 c{160.0f, 160.0f};
    const Vec2 d{40.0f, 160.0f};
    const auto frame =
        draw({engine::TriangleBatch{{{a, Green}, {b, Green}, {d, Green}, {a, Green}, {b, Green}, {c, Green}}}});
    EXPECT_EQ(frame.pixelAt(60, FrameSize - 60), Green);
    EXPECT_EQ(frame.pixelAt(100, FrameSize - 150), Black) << "filled as a whole rectangle";
}

TEST_F(SdlBackend, OpaquePictureIsDrawnUnblendedAndTransparentOrFadedOneBlended) {
    const auto opaque = picture("opaque.png", 16, 16, [](int, int) { return Red; });
    const auto halfClear = picture("half-clear.png", 16, 16, [](int, int) { return Color4B{255, 0, 0, 128}; });
    ASSERT_NE(opaque, nullptr);
    ASSERT_NE(halfClear, nullptr);
    EXPECT_TRUE(opaque->isOpaque());
    EXPECT_FALSE(halfClear->isOpaque());
    struct Case {
        const char* name;
        std::shared_ptr<engine::Texture> texture;
        std::uint8_t opacity;
        bool blended;
        Color4B expected;
    };
    // Drawn over white, so blending shows as pink.
    const Color4B pink{255, 127, 127, 255};
    const Case cases[] = {
        {"opaque picture", opaque, 255, false, Red},
        {"picture with transparent pixels", halfClear, 255, true, pink},
        {"opaque picture faded", opaque, 128, true, pink},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto frame = draw({sdltest::solidRect(0.0f, 0.0f, 200.0f, 200.0f, White),
                                 axisQuad(item.texture, 50.0f, 50.0f, 100.0f, 100.0f, {255, 255, 255, item.opacity})});
        const auto stats = backend->getLastFrameStats();
        EXPECT_EQ(stats.blendedQuads, item.blended ? 1U : 0U);
        EXPECT_EQ(stats.unblendedQuads, item.blended ? 0U : 1U);
        EXPECT_LE(colorDistance(frame.pixelAt(100, 100), item.expected), 3);
        EXPECT_EQ(frame.pixelAt(20, 20), White);
    }
}

TEST_F(SdlBackend, WhatAnOpaquePictureOverTheWholeFrameCoversIsNotDrawn) {
    const auto cover = picture(
        "cover.png", 16, 16, [](int, int) { return Red; }, false);
    ASSERT_NE(cover, nullptr);
    const float size = static_cast<float>(sdltest::FrameSize);
    struct Case {
        const char* name;
        engine::SpriteQuad quad;
        unsigned hidden;
        Color4B centre;
        Color4B corner;
    };
    // Drawn over a white rectangle, so anything that lets the rectangle through shows.
    const Color4B pink{255, 127, 127, 255};
    const Case cases[] = {
        {"whole frame", axisQuad(cover, 0.0f, 0.0f, size, size), 1, Red, Red},
        {"beyond the frame", axisQuad(cover, -10.0f, -10.0f, size + 20.0f, size + 20.0f), 1, Red, Red},
        {"faded", axisQuad(cover, 0.0f, 0.0f, size, size, {255, 255, 255, 128}), 0, pink, pink},
        {"a pixel short", axisQuad(cover, 1.0f, 0.0f, size - 1.0f, size), 0, Red, White},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto frame = draw({sdltest::solidRect(0.0f, 0.0f, size, size, White), item.quad});
        EXPECT_EQ(backend->getLastFrameStats().hiddenDraws, item.hidden);
        EXPECT_LE(colorDistance(frame.pixelAt(100, 100), item.centre), 3);
        EXPECT_LE(colorDistance(frame.pixelAt(0, 100), item.corner), 3);
    }
}

TEST_F(SdlBackend, QuadColourTintsThePicture) {
    const auto texture = picture("white.png", 8, 8, [](int, int) { return White; });
    const Color4B tint{255, 128, 0, 255};
    const auto frame = draw({axisQuad(texture, 50.0f, 50.0f, 100.0f, 100.0f, tint)});
    EXPECT_LE(colorDistance(frame.pixelAt(100, 100), tint), 2);
}

TEST_F(SdlBackend, PictureIsLoadedOnceSharedAndFreedWithItsLastUser) {
    sdltest::writePng(dir.path() / "tile.png", 4, 4, [](int, int) { return Green; });
    auto first = backend->loadTexture("tile.png");
    auto second = backend->loadTexture("tile.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getPixelWidth(), 4);
    EXPECT_EQ(backend->getTextureLoadCount(), 1U);
    const std::weak_ptr<engine::Texture> watcher = first;
    first.reset();
    second.reset();
    EXPECT_TRUE(watcher.expired()) << "the cache keeps the picture alive";
    EXPECT_NE(backend->loadTexture("tile.png"), nullptr);
    EXPECT_EQ(backend->getTextureLoadCount(), 2U);
}

TEST_F(SdlBackend, PictureTransparencyIsDetectedFromItsPixels) {
    struct Case {
        const char* name;
        sdltest::PixelSource pixel;
        bool withAlpha;
        bool opaque;
    };
    const Case cases[] = {
        {"every pixel opaque", [](int, int) { return Blue; }, true, true},
        {"one pixel slightly clear",
         [](int x, int y) {
             return x == 7 && y == 3 ? Color4B{0, 0, 255, 254} : Blue;
         },
         true, false},
        {"no alpha channel", [](int, int) { return Blue; }, false, true},
    };
    int index = 0;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const auto texture =
            picture("transparency-" + std::to_string(index++) + ".png", 8, 8, item.pixel, item.withAlpha);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->isOpaque(), item.opaque);
    }
}

TEST_F(SdlBackend, UnusablePictureGivesNullptrAndOneLogLinePerFile) {
    sdltest::writeText(dir.path() / "not-a-picture.png", "these bytes are no PNG");
    sdltest::writePng(dir.path().parent_path() / (dir.path().filename().string() + "-outside.png"), 2, 2,
                      [](int, int) { return Red; });
    const std::string outside = "../" + dir.path().filename().string() + "-outside.png";
    const std::string files[] = {"missing.png", "not-a-picture.png", outside, ""};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::vector<std::string> lines;
        engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
        EXPECT_EQ(backend->loadTexture(file), nullptr);
        EXPECT_EQ(backend->loadTexture(file), nullptr);
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0], "TEXTURE: cannot load " + file);
    }
    std::filesystem::remove(dir.path().parent_path() / (dir.path().filename().string() + "-outside.png"));
    EXPECT_EQ(backend->getTextureLoadCount(), 0U);
}

TEST_F(SdlBackend, TextureFilterChoosesNearestOrLinearSampling) {
    const auto texture = picture("two.png", 2, 1, [](int x, int) { return x == 0 ? Red : Blue; });
    ASSERT_NE(texture, nullptr);
    texture->setFilter(engine::Texture::Filter::Nearest);
    auto frame = draw({axisQuad(texture, 0.0f, 0.0f, 100.0f, 100.0f)});
    EXPECT_EQ(frame.pixelAt(45, 150), Red);
    EXPECT_EQ(frame.pixelAt(55, 150), Blue);

    texture->setFilter(engine::Texture::Filter::Linear);
    frame = draw({axisQuad(texture, 0.0f, 0.0f, 100.0f, 100.0f)});
    const Color4B middle = frame.pixelAt(45, 150);
    EXPECT_GT(middle.r, 60);
    EXPECT_GT(middle.b, 60);
    EXPECT_EQ(frame.pixelAt(2, 150), Red);
}

TEST_F(SdlBackend, RenderTargetPassPaintsItsStepsWithOriginBottomLeft) {
    const auto target = backend->createRenderTarget(64, 64);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getPixelWidth(), 64);
    engine::RenderTargetPass pass{target, engine::Color4F{0.0f, 0.0f, 1.0f, 1.0f}, {}};
    // The lower half of the target, in the target's own pixels with y up.
    pass.steps.push_back([](engine::CustomDrawContext& context) {
        context.drawTriangles(sdltest::solidRect(0.0f, 0.0f, 64.0f, 32.0f, Green).vertices);
    });
    pass.steps.push_back([](engine::CustomDrawContext& context) {
        context.drawTriangles({{{0.0f, 64.0f}, Red}, {{8.0f, 64.0f}, Red}, {{0.0f, 56.0f}, Red}});
    });
    const auto frame = draw({pass, axisQuad(target, 68.0f, 68.0f, 64.0f, 64.0f)});
    EXPECT_EQ(backend->getLastFrameStats().renderTargetPasses, 1U);
    // Sprite spans frame pixels x 68..131, y 68..131 from the top.
    EXPECT_EQ(frame.pixelAt(100, 120), Green) << "lower half";
    EXPECT_EQ(frame.pixelAt(100, 80), Blue) << "upper half";
    EXPECT_EQ(frame.pixelAt(69, 69), Red) << "top-left corner";
    EXPECT_EQ(frame.pixelAt(60, 100), Black);
    EXPECT_EQ(backend->getLastFrameStats().unblendedQuads, 1U) << "a target cleared opaque needs no blending";
}

TEST_F(SdlBackend, NewRenderTargetIsTransparent) {
    const auto target = backend->createRenderTarget(32, 32);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->isOpaque());
    const auto frame =
        draw({sdltest::solidRect(0.0f, 0.0f, 200.0f, 200.0f, White), axisQuad(target, 50.0f, 50.0f, 32.0f, 32.0f)});
    EXPECT_EQ(frame.pixelAt(60, 140), White);
    EXPECT_EQ(backend->getLastFrameStats().blendedQuads, 1U);
}

TEST_F(SdlBackend, RenderTargetOfNoSizeIsRefusedWithALogLine) {
    std::vector<std::string> lines;
    engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view) { lines.emplace_back(tag); });
    EXPECT_EQ(backend->createRenderTarget(0, 64), nullptr);
    EXPECT_EQ(backend->createRenderTarget(64, -1), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"RENDER", "RENDER"}));
}

TEST_F(SdlBackend, PointsMapToPixelsThroughTheView) {
    // Scale 2 with the visible area starting at (10, 20): scene (30, 45) lands on pixel (40, 200 - 50).
    engine::ViewMapping view;
    view.scale = 2.0f;
    view.visibleOrigin = {10.0f, 20.0f};
    view.framePixels = {FrameSize, FrameSize};
    backend->setViewMapping(view);
    engine::DrawList list;
    list.commands.emplace_back(sdltest::solidRect(30.0f, 45.0f, 5.0f, 5.0f, Green));
    backend->render(list);
    const auto frame = window->readPixels();
    EXPECT_EQ(frame.pixelAt(41, 148), Green);
    EXPECT_EQ(frame.pixelAt(49, 141), Green);
    EXPECT_EQ(frame.pixelAt(38, 148), Black);
    EXPECT_EQ(frame.pixelAt(51, 148), Black);
    EXPECT_EQ(frame.pixelAt(45, 152), Black);
}

TEST_F(SdlBackend, MappingWithoutAPositiveScaleIsRefusedWithALogLine) {
    // Scale 2 from the frame's bottom-left corner: scene (30, 45) lands on pixel (60, 200 - 90).
    backend->setViewMapping(sdltest::identityView(FrameSize, FrameSize, 2.0f));
    const engine::TextStyle text{"Kept", "", 12.0f, 0.0f, engine::TextAlignment::Center};
    const engine::Size atTwo = backend->measureText(text);
    const float refused[] = {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    for (const float scale : refused) {
        SCOPED_TRACE(scale);
        std::vector<std::string> lines;
        engine::Log::ScopedCapture capture(
            [&lines](std::string_view tag, std::string_view) { lines.emplace_back(tag); });
        backend->setViewMapping(sdltest::identityView(FrameSize, FrameSize, scale));
        EXPECT_EQ(lines, std::vector<std::string>{"RENDER"});
        EXPECT_EQ(backend->measureText(text), atTwo);
        backend->render(engine::DrawList{{sdltest::solidRect(30.0f, 45.0f, 5.0f, 5.0f, Green)}});
        EXPECT_EQ(window->readPixels().pixelAt(65, 105), Green) << "drawn through the mapping kept";
    }
}

TEST_F(SdlBackend, TexturesOutlivingTheWindowAreReleasedSafely) {
    auto texture = picture("kept.png", 4, 4, [](int, int) { return Red; });
    auto target = backend->createRenderTarget(8, 8);
    ASSERT_NE(texture, nullptr);
    backend.reset();
    window.reset();
    texture.reset();
    target.reset();
    SUCCEED() << "no crash or double free (checked under the sanitizers)";
}

TEST_F(SdlBackend, CallsAfterTheWindowIsGoneDoNothing) {
    window.reset();
    EXPECT_EQ(backend->loadTexture("anything.png"), nullptr);
    EXPECT_EQ(backend->createRenderTarget(8, 8), nullptr);
    backend->setViewMapping(sdltest::identityView(FrameSize, FrameSize));
    backend->render(engine::DrawList{{sdltest::solidRect(0, 0, 10, 10, Red)}});
}

} // namespace
