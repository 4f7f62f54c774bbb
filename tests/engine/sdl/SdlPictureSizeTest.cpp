// Pictures are kept at the largest size they are drawn at: the pixels they hold, and that a
// picture kept smaller draws what the whole picture stretched to that size draws.

#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/DrawList.hpp"
#include "engine/Texture.hpp"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::DrawCommand;
using engine::SpriteQuad;
using engine::Vec2;
using sdltest::axisQuad;
using sdltest::FrameSize;
using sdltest::FullTexture;

constexpr int PictureWidth = 120;
constexpr int PictureHeight = 80;
constexpr std::size_t BytesPerPixel = 4;

// Every pixel differs from its neighbours, in colour and in coverage, so any difference in
// how a picture is resampled shows.
Color4B noise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(y) * 19349663U;
    h ^= h >> 13U;
    h *= 0x5bd1e995U;
    h ^= h >> 15U;
    return {static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8U), static_cast<std::uint8_t>(h >> 16U),
            static_cast<std::uint8_t>(128U + (h >> 25U))};
}

Color4B opaqueNoise(int x, int y) {
    Color4B color = noise(x, y);
    color.a = 255;
    return color;
}

std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel;
}

// A quad of the whole texture, width x height before it is turned clockwise about its centre
// by quarter turns.
SpriteQuad turnedQuad(Vec2 centre, float width, float height, int quarterTurns) {
    SpriteQuad quad = axisQuad(nullptr, 0.0f, 0.0f, width, height);
    for (auto& corner : quad.corners) {
        Vec2 offset{corner.position.x - width / 2.0f, corner.position.y - height / 2.0f};
        for (int turn = 0; turn < quarterTurns; ++turn) {
            // Clockwise with y up.
            offset = {offset.y, -offset.x};
        }
        corner.position = {centre.x + offset.x, centre.y + offset.y};
    }
    return quad;
}

int differingPixels(const engine::SdlFrameImage& a, const engine::SdlFrameImage& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
        differing += a.pixels[i] != b.pixels[i] ? 1 : 0;
    }
    return differing;
}

class SdlPictureSize : public SdlBackend {
protected:
    // A picture under a fresh name, so each case starts from a picture never drawn.
    std::shared_ptr<engine::Texture> freshPicture(const sdltest::PixelSource& pixel = noise) {
        return picture("picture-" + std::to_string(m_pictures++) + ".png", PictureWidth, PictureHeight, pixel);
    }

    // What a picture kept whole draws for quad: it is first drawn at its full size.
    engine::SdlFrameImage drawnFromWholePicture(SpriteQuad quad, const sdltest::PixelSource& pixel = noise) {
        quad.texture = freshPicture(pixel);
        draw({axisQuad(quad.texture, 0.0f, 0.0f, PictureWidth, PictureHeight)});
        return draw({quad});
    }

private:
    int m_pictures = 0;
};

TEST_F(SdlPictureSize, PictureDrawnSmallerIsKeptAtThatSizeAndDrawsAsTheWholePictureStretched) {
    struct Case {
        const char* name;
        SpriteQuad quad;
        int keptWidth;
        int keptHeight;
        bool opaque = false;
    };
    const Color4B halfFaded{255, 255, 255, 128};
    const Color4B tinted{200, 120, 255, 255};
    const Case cases[] = {
        {"half size", axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f), 60, 40},
        {"fractions of a pixel", axisQuad(nullptr, 40.3f, 50.7f, 57.6f, 33.4f), 57, 33},
        {"uneven scale", axisQuad(nullptr, 10.0f, 20.0f, 110.0f, 30.0f), 110, 30},
        {"faded", axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f, halfFaded), 60, 40},
        {"tinted", axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f, tinted), 60, 40},
        {"opaque", axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f), 60, 40, true},
        {"partly off the frame", axisQuad(nullptr, -20.5f, 170.2f, 90.0f, 50.0f), 90, 50},
        {"quarter turn", turnedQuad({90.0f, 80.0f}, 75.0f, 50.0f, 1), 75, 50},
        {"half turn", turnedQuad({90.0f, 80.0f}, 75.0f, 50.0f, 2), 75, 50},
        {"three quarter turn", turnedQuad({90.3f, 80.6f}, 75.5f, 50.5f, 3), 75, 50},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const sdltest::PixelSource& pixel =
            item.opaque ? sdltest::PixelSource(opaqueNoise) : sdltest::PixelSource(noise);
        const engine::SdlFrameImage expected = drawnFromWholePicture(item.quad, pixel);
        SpriteQuad quad = item.quad;
        quad.texture = freshPicture(pixel);
        const std::size_t before = backend->getMemoryUsage().pictureBytes;
        const engine::SdlFrameImage seen = draw({quad});
        EXPECT_EQ(backend->getMemoryUsage().pictureBytes - before, bytesOf(item.keptWidth, item.keptHeight));
        EXPECT_EQ(differingPixels(seen, expected), 0);
    }
}

} // namespace
