// Pictures are kept at the size they are drawn at: the pixels they hold, when they become whole
// and small again, and that every frame draws exactly what the whole picture stretched draws.

#include "PictureSource.hpp"
#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::Color4B;
using engine::DrawCommand;
using engine::SpriteQuad;
using engine::Texture;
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

std::size_t fileSize(const std::filesystem::path& file) {
    return static_cast<std::size_t>(std::filesystem::file_size(file));
}

// The same commands drawing another picture.
std::vector<DrawCommand> withTexture(std::vector<DrawCommand> commands,
                                     const std::shared_ptr<engine::Texture>& texture) {
    for (DrawCommand& command : commands) {
        if (auto* quad = std::get_if<SpriteQuad>(&command)) {
            quad->texture = texture;
        }
    }
    return commands;
}

class SdlPictureSize : public SdlBackend {
protected:
    // A picture under a fresh name, so each case starts from a picture never drawn.
    std::shared_ptr<engine::Texture> freshPicture(const sdltest::PixelSource& pixel = noise) {
        return picture(nextName(), PictureWidth, PictureHeight, pixel);
    }

    // What a picture kept whole draws for these commands: it is first drawn at its full size.
    engine::SdlFrameImage drawnFromWholePicture(const std::vector<DrawCommand>& commands,
                                                const sdltest::PixelSource& pixel = noise) {
        const auto whole = freshPicture(pixel);
        draw({axisQuad(whole, 0.0f, 0.0f, PictureWidth, PictureHeight)});
        return draw(withTexture(commands, whole));
    }

    engine::SdlFrameImage drawnFromWholePicture(const SpriteQuad& quad, const sdltest::PixelSource& pixel = noise) {
        return drawnFromWholePicture(std::vector<DrawCommand>{quad}, pixel);
    }

    [[nodiscard]] std::size_t pictureBytes() const { return backend->getMemoryUsage().pictureBytes; }

    std::string lastName() const { return "picture-" + std::to_string(m_pictures - 1) + ".png"; }

private:
    std::string nextName() { return "picture-" + std::to_string(m_pictures++) + ".png"; }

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
        const std::size_t before = pictureBytes();
        const engine::SdlFrameImage seen = draw({quad});
        EXPECT_EQ(pictureBytes() - before, bytesOf(item.keptWidth, item.keptHeight));
        EXPECT_EQ(differingPixels(seen, expected), 0);
    }
}

TEST_F(SdlPictureSize, UsesThatOnlyTheWholePictureDrawsAsBeforeKeepItWhole) {
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        Texture::Filter filter = Texture::Filter::Linear;
    };
    SpriteQuad skewed = axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f);
    skewed.corners[2].position.x += 15.0f;
    skewed.corners[3].position.x += 15.0f;
    SpriteQuad leftHalf = axisQuad(nullptr, 40.0f, 50.0f, 30.0f, 40.0f);
    for (auto& corner : leftHalf.corners) {
        corner.texCoord.x *= 0.5f;
    }
    SpriteQuad unevenlyTinted = axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f);
    unevenlyTinted.corners[0].color = {255, 0, 0, 255};
    const engine::ClipPush clip{{{50.0f, 50.0f}, {100.0f, 100.0f}}};
    const engine::ClipPop noClip{};
    const Case cases[] = {
        {"larger than the picture along one side", {axisQuad(nullptr, 20.0f, 50.0f, 150.0f, 40.0f)}},
        {"two sizes in one frame",
         {axisQuad(nullptr, 10.0f, 10.0f, 60.0f, 40.0f), axisQuad(nullptr, 80.0f, 100.0f, 90.0f, 60.0f)}},
        {"skewed", {skewed}},
        {"part of the picture", {leftHalf}},
        {"unevenly tinted", {unevenlyTinted}},
        {"unfiltered", {axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f)}, Texture::Filter::Nearest},
        {"cut by a clip", {clip, axisQuad(nullptr, 20.0f, 70.0f, 60.0f, 40.0f), noClip}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        std::vector<DrawCommand> commands = item.commands;
        const auto whole = freshPicture();
        whole->setFilter(item.filter);
        draw({axisQuad(whole, 0.0f, 0.0f, PictureWidth, PictureHeight)});
        const engine::SdlFrameImage expected = draw(withTexture(commands, whole));
        const auto texture = freshPicture();
        texture->setFilter(item.filter);
        const std::size_t before = pictureBytes();
        const engine::SdlFrameImage seen = draw(withTexture(commands, texture));
        EXPECT_EQ(pictureBytes() - before, bytesOf(PictureWidth, PictureHeight));
        EXPECT_EQ(differingPixels(seen, expected), 0);
    }
}

TEST_F(SdlPictureSize, PictureWhollyInsideOrOutsideAClipStaysSmall) {
    const engine::ClipPush clip{{{50.0f, 50.0f}, {100.0f, 100.0f}}};
    const engine::ClipPop noClip{};
    const SpriteQuad insideQuads[] = {axisQuad(nullptr, 70.0f, 70.0f, 60.0f, 40.0f),
                                      axisQuad(nullptr, 0.0f, 160.0f, 60.0f, 40.0f)};
    for (const SpriteQuad& quad : insideQuads) {
        const std::vector<DrawCommand> commands{clip, quad, noClip};
        const engine::SdlFrameImage expected = drawnFromWholePicture(commands);
        const auto texture = freshPicture();
        const std::size_t before = pictureBytes();
        const engine::SdlFrameImage seen = draw(withTexture(commands, texture));
        EXPECT_EQ(pictureBytes() - before, bytesOf(60, 40));
        EXPECT_EQ(differingPixels(seen, expected), 0);
    }
}

TEST_F(SdlPictureSize, PictureDrawnAtASecondSizeIsWholeAtOnceFromMemoryAndSmallAgainOnceItStaysAtOne) {
    const SpriteQuad first = axisQuad(nullptr, 40.0f, 50.0f, 60.0f, 40.0f);
    const SpriteQuad second = axisQuad(nullptr, 30.0f, 40.0f, 90.0f, 60.0f);
    const engine::SdlFrameImage expectedSecond = drawnFromWholePicture(second);
    const auto texture = freshPicture();
    const std::size_t before = pictureBytes();
    const unsigned loads = backend->getTextureLoadCount();
    SpriteQuad quad = first;
    quad.texture = texture;
    static_cast<void>(draw({quad}));
    ASSERT_EQ(pictureBytes() - before, bytesOf(60, 40));
    // Made whole again from the bytes it keeps, not from the file.
    std::filesystem::remove(dir.path() / lastName());
    quad = second;
    quad.texture = texture;
    EXPECT_EQ(differingPixels(draw({quad}), expectedSecond), 0);
    EXPECT_EQ(pictureBytes() - before, bytesOf(PictureWidth, PictureHeight));
    EXPECT_EQ(backend->getTextureLoadCount(), loads);
    // Drawn at the second size only, it shrinks to it after a while, drawing the same all along.
    for (int frame = 1; frame < engine::sdl::PictureSource::ShrinkAfterFrames; ++frame) {
        static_cast<void>(draw({quad}));
    }
    EXPECT_EQ(pictureBytes() - before, bytesOf(PictureWidth, PictureHeight)) << "shrunk too early";
    EXPECT_EQ(differingPixels(draw({quad}), expectedSecond), 0);
    EXPECT_EQ(pictureBytes() - before, bytesOf(90, 60));
    EXPECT_EQ(differingPixels(draw({quad}), expectedSecond), 0);
}

TEST_F(SdlPictureSize, PictureCutByAClipInEveryFrameStaysWholeWithoutBeingMadeAgain) {
    // A list's items share a picture; the one at its edge is cut.
    const engine::ClipPush clip{{{0.0f, 50.0f}, {200.0f, 100.0f}}};
    const auto texture = freshPicture();
    const std::vector<DrawCommand> commands{clip, axisQuad(texture, 20.0f, 80.0f, 60.0f, 40.0f),
                                            axisQuad(texture, 20.0f, 130.0f, 60.0f, 40.0f), engine::ClipPop{}};
    const std::size_t before = pictureBytes();
    for (int frame = 0; frame < 3 * engine::sdl::PictureSource::ShrinkAfterFrames; ++frame) {
        static_cast<void>(draw(commands));
    }
    EXPECT_EQ(pictureBytes() - before, bytesOf(PictureWidth, PictureHeight));
    EXPECT_EQ(backend->getPictureFitCount(), 2U) << "the first size, then whole";
}

TEST_F(SdlPictureSize, ScaleAnimationKeepsThePictureWholeWithoutMakingItAgainEachFrame) {
    const auto texture = freshPicture();
    const std::size_t before = pictureBytes();
    for (int frame = 0; frame < 40; ++frame) {
        const float width = 40.0f + static_cast<float>(frame);
        static_cast<void>(draw({axisQuad(texture, 20.0f, 20.0f, width, width * 0.5f)}));
    }
    EXPECT_EQ(pictureBytes() - before, bytesOf(PictureWidth, PictureHeight));
    EXPECT_EQ(backend->getPictureFitCount(), 2U) << "the first size, then whole";
}

TEST_F(SdlPictureSize, DecodeWaitsForTheFirstFrameAndAllOfItGoesWithTheLastHolder) {
    auto texture = freshPicture();
    ASSERT_NE(texture, nullptr);
    const std::size_t file = fileSize(dir.path() / lastName());
    engine::SdlBackend::MemoryUsage usage = backend->getMemoryUsage();
    EXPECT_EQ(usage.pictures, 1U);
    EXPECT_EQ(usage.pictureBytes, 0U);
    EXPECT_EQ(usage.pictureWaitingBytes, bytesOf(PictureWidth, PictureHeight));
    EXPECT_EQ(usage.pictureFullSizeBytes, bytesOf(PictureWidth, PictureHeight));
    static_cast<void>(draw({axisQuad(texture, 10.0f, 10.0f, 60.0f, 40.0f)}));
    usage = backend->getMemoryUsage();
    EXPECT_EQ(usage.pictureBytes, bytesOf(60, 40));
    EXPECT_EQ(usage.pictureWaitingBytes, 0U);
    EXPECT_EQ(usage.pictureFileBytes, file) << "kept to make it whole again";
    texture.reset();
    usage = backend->getMemoryUsage();
    EXPECT_EQ(usage.pictures, 0U);
    EXPECT_EQ(usage.pictureBytes + usage.pictureWaitingBytes + usage.pictureFileBytes, 0U);
}

TEST_F(SdlPictureSize, PictureDrawnWholeAtFirstLetsItsFileBytesGo) {
    const auto texture = freshPicture();
    static_cast<void>(draw({axisQuad(texture, 0.0f, 0.0f, PictureWidth, PictureHeight)}));
    const engine::SdlBackend::MemoryUsage usage = backend->getMemoryUsage();
    EXPECT_EQ(usage.pictureBytes, bytesOf(PictureWidth, PictureHeight));
    EXPECT_EQ(usage.pictureFileBytes, 0U);
}

} // namespace
