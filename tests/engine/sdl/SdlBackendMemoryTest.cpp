// What the backend holds, by owner, and the bounds and releases of what it caches: text
// rasters within their byte budget, one copy of a font file, render targets freed with their
// last user.

#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/render/TextStyle.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::TextAlignment;
using engine::TextQuad;
using engine::TextStyle;
using engine::Vec2;
using sdltest::FrameSize;
using sdltest::textQuad;

TextStyle style(std::string text, float fontSize = 24.0f, std::string fontFile = "") {
    return {std::move(text), std::move(fontFile), fontSize, 0.0f, TextAlignment::Center};
}

class SdlBackendMemory : public SdlBackend {
protected:
    // One frame drawing each text at its measured size, scaled.
    void drawTexts(const std::vector<std::string>& texts, float scale = 1.0f) {
        std::vector<engine::DrawCommand> commands;
        float y = 5.0f;
        for (const std::string& text : texts) {
            const TextStyle textStyle = style(text);
            const Size size = backend->measureText(textStyle);
            commands.emplace_back(
                textQuad(backend->prepareText(textStyle), {size.width * scale, size.height * scale}, {5.0f, y}));
            y += 30.0f;
        }
        static_cast<void>(draw(std::move(commands)));
    }

    [[nodiscard]] std::size_t textBytes() const { return backend->getMemoryUsage().textBytes; }
};

TEST_F(SdlBackendMemory, TextRastersBeyondTheByteBudgetAreDroppedButNeverThoseOfTheLastTwoFrames) {
    drawTexts({"Sizing"});
    const std::size_t oneText = textBytes();
    ASSERT_GT(oneText, 0U);
    makeBackend(256, sdltest::fontPath(), oneText * 3);
    const std::vector<std::string> screen{"Animals", "Countries", "Celebrities", "Characters", "Movies", "Songs"};
    drawTexts(screen);
    drawTexts(screen);
    const engine::SdlBackend::MemoryUsage shown = backend->getMemoryUsage();
    EXPECT_EQ(shown.textRasters, screen.size()) << "a frame's texts are kept past the budget";
    EXPECT_GT(shown.textBytes, oneText * 3);
    const unsigned rasterised = backend->getRasterCount();
    for (int frame = 0; frame < 3; ++frame) {
        drawTexts({"Next"});
    }
    EXPECT_LE(textBytes(), oneText * 3) << "texts no longer drawn stay beyond the budget";
    drawTexts(screen);
    EXPECT_GT(backend->getRasterCount(), rasterised + 1) << "dropped texts are rasterised again when drawn";
}

TEST_F(SdlBackendMemory, TextGrowingFrameByFrameKeepsOnlyItsLastRastersBeyondTheBudget) {
    // A label scaled up over a second is rasterised at each of its sizes on screen.
    constexpr std::size_t Budget = 64 * 1024;
    const std::string text = "Grid 5 Complete !!!";
    static_cast<void>(backend->measureText(style(text)));
    const std::size_t measured = textBytes();
    drawTexts({text}, 2.0f);
    const std::size_t largest = textBytes() - measured;
    makeBackend(256, sdltest::fontPath(), Budget);
    std::size_t mostHeld = 0;
    for (int frame = 0; frame <= 60; ++frame) {
        drawTexts({text}, 1.0f + static_cast<float>(frame) / 60.0f);
        mostHeld = std::max(mostHeld, textBytes());
    }
    EXPECT_GE(backend->getRasterCount(), 20U) << "each size on screen is its own raster";
    // Beyond the budget only the measured raster and those of the last two frames.
    EXPECT_LE(backend->getMemoryUsage().textRasters, 3U);
    EXPECT_LE(mostHeld, Budget + measured + 2 * largest);
}

TEST_F(SdlBackendMemory, ALabelFontThatIsTheSystemFontsFileSharesItsBytes) {
    const std::filesystem::path fonts = dir.path() / "fonts";
    std::filesystem::create_directories(fonts);
    std::filesystem::copy_file(sdltest::fontPath(), fonts / "sans.ttf");
    std::filesystem::copy_file(sdltest::fontPath(), fonts / "copy.ttf");
    const auto fontBytes = static_cast<std::size_t>(std::filesystem::file_size(sdltest::fontPath()));
    struct Case {
        const char* labelFont;
        unsigned fonts;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"fonts/sans.ttf", 1U, fontBytes},
        {"fonts/../fonts/sans.ttf", 1U, fontBytes},
        {"fonts/copy.ttf", 2U, 2 * fontBytes},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.labelFont);
        makeBackend(256, fonts / "sans.ttf");
        EXPECT_GT(backend->measureText(style("Label", 12.0f, item.labelFont)).width, 0.0f);
        EXPECT_GT(backend->measureText(style("System", 12.0f)).width, 0.0f);
        const engine::SdlBackend::MemoryUsage usage = backend->getMemoryUsage();
        EXPECT_EQ(usage.fonts, item.fonts);
        EXPECT_EQ(usage.fontBytes, item.bytes);
    }
}

TEST_F(SdlBackendMemory, RenderTargetsAreCountedUntilTheirLastUserLetsGoAndTheFrameAlways) {
    auto large = backend->createRenderTarget(64, 32);
    auto small = backend->createRenderTarget(10, 10);
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    engine::SdlBackend::MemoryUsage usage = backend->getMemoryUsage();
    EXPECT_EQ(usage.renderTargets, 2U);
    EXPECT_EQ(usage.renderTargetBytes, (64U * 32U + 10U * 10U) * 4U);
    EXPECT_EQ(usage.frameBytes, static_cast<std::size_t>(FrameSize) * FrameSize * 4U);
    large.reset();
    usage = backend->getMemoryUsage();
    EXPECT_EQ(usage.renderTargets, 1U);
    EXPECT_EQ(usage.renderTargetBytes, 10U * 10U * 4U);
    small.reset();
    EXPECT_EQ(backend->getMemoryUsage().renderTargets, 0U);
}

} // namespace
