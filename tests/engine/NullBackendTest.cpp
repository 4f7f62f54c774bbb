#include "engine/render/NullBackend.hpp"

#include "ScopedTempDirectory.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/render/Texture.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::NullBackend;
using engine::Size;
using engine::TextStyle;

namespace {

// The first bytes of a PNG file up to the end of its IHDR chunk's fields.
std::string pngHeader(unsigned width, unsigned height, unsigned char colourType) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>((value >> shift) & 0xffu);
        }
    }
    bytes += '\x08';
    bytes += static_cast<char>(colourType);
    bytes += std::string("\0\0\0", 3);
    return bytes;
}

TextStyle style(const std::string& text, float size, float wrap = 0.0f) {
    TextStyle result;
    result.text = text;
    result.fontSize = size;
    result.wrapWidth = wrap;
    return result;
}

} // namespace

TEST(NullBackend, PicturesTakeTheirSizeFromThePngHeader) {
    ScopedTempDirectory root;
    root.writeFile("tile.png", pngHeader(128, 64, 6));
    root.writeFile("backdrop.png", pngHeader(1024, 768, 2));
    NullBackend backend(root.path());
    const auto tile = backend.loadTexture("tile.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getPixelWidth(), 128);
    EXPECT_EQ(tile->getPixelHeight(), 64);
    EXPECT_FALSE(tile->isOpaque());
    const auto backdrop = backend.loadTexture("backdrop.png");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isOpaque());
    EXPECT_EQ(backend.loadTexture("tile.png"), tile);
}

TEST(NullBackend, UnreadablePicturesFailWithOneLogLine) {
    ScopedTempDirectory root;
    root.writeFile("text.png", "not a picture at all, really");
    root.writeFile("short.png", "\x89PNG");
    root.writeFile("zero.png", pngHeader(0, 10, 6));
    root.writeFile("huge.png", pngHeader(0x7fffffffu, 10, 6));
    NullBackend backend(root.path());
    std::vector<std::string> lines;
    const engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    for (const char* file : {"text.png", "short.png", "zero.png", "huge.png", "missing.png", "../outside.png"}) {
        EXPECT_EQ(backend.loadTexture(file), nullptr) << file;
    }
    EXPECT_EQ(backend.getFailedLoads(), 6);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "TEXTURE: cannot load missing.png");
}

TEST(NullBackend, RegisteredPicturesNeedNoFile) {
    NullBackend backend;
    backend.addPicture("grid.png", 512, 256, true);
    const auto texture = backend.loadTexture("grid.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelWidth(), 512);
    EXPECT_EQ(backend.getLoadTextureCalls(), 1);
}

struct MeasureCase {
    const char* label;
    TextStyle style;
    Size expected;
};

class NullBackendMeasure : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(NullBackendMeasure, MeasuresByCharactersAndLines) {
    NullBackend backend;
    const Size size = backend.measureText(GetParam().style);
    EXPECT_FLOAT_EQ(size.width, GetParam().expected.width);
    EXPECT_FLOAT_EQ(size.height, GetParam().expected.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NullBackendMeasure,
    ::testing::Values(MeasureCase{"oneLine", style("HELLO", 10.0f), {30.0f, 12.0f}},
                      MeasureCase{"lineBreaks", style("AB\nCDEF\n", 10.0f), {24.0f, 36.0f}},
                      MeasureCase{"multiByteCharacters", style("\xc3\x84\xc3\x96", 10.0f), {12.0f, 12.0f}},
                      // 6 characters fit in 40 points at size 10.
                      MeasureCase{"wrapsAtWords", style("ONE TWO THREE", 10.0f, 40.0f), {30.0f, 36.0f}},
                      MeasureCase{"breaksLongWords", style("ABCDEFGHIJKLMN", 10.0f, 40.0f), {36.0f, 36.0f}},
                      MeasureCase{"empty", style("", 10.0f), {0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<MeasureCase>& param) { return std::string(param.param.label); });

TEST(NullBackend, RunsQueuedDrawStepsWhenRendering) {
    NullBackend backend;
    engine::DrawList list;
    int ran = 0;
    list.commands.emplace_back(engine::RenderTargetPass{
        backend.createRenderTarget(8, 8), engine::Color4F::Black, {[&ran](engine::CustomDrawContext&) { ++ran; }}});
    backend.render(list);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(backend.getCustomStepsRun(), 1);
    EXPECT_EQ(backend.getRenderCalls(), 1);
    EXPECT_EQ(backend.getLastFrame().commands.size(), 1u);
    EXPECT_EQ(backend.createRenderTarget(0, 8), nullptr);
}
