#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/TextHandle.hpp"
#include "engine/render/TextStyle.hpp"
#include "engine/sdl/SdlBackend.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color4B;
using engine::Size;
using engine::TextAlignment;
using engine::TextQuad;
using engine::TextStyle;
using engine::Vec2;
using sdltest::Black;
using sdltest::FrameSize;
using sdltest::textQuad;
using sdltest::White;

TextStyle style(std::string text, float fontSize = 12.0f, float wrapWidth = 0.0f,
                TextAlignment alignment = TextAlignment::Center, std::string fontFile = "") {
    return {std::move(text), std::move(fontFile), fontSize, wrapWidth, alignment};
}

// The pixels where text was drawn (anything not black), as [left, top, right, bottom].
struct Ink {
    int left = FrameSize;
    int top = FrameSize;
    int right = -1;
    int bottom = -1;

    [[nodiscard]] bool any() const { return right >= 0; }
    [[nodiscard]] int height() const { return bottom - top + 1; }
};

Ink inkOf(const engine::SdlFrameImage& frame) {
    Ink ink;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.pixelAt(x, y) != Black) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// The frame rows where text shows at least half lit, as [top, bottom).
struct LitRows {
    int top = 0;
    int bottom = 0;

    [[nodiscard]] float middle() const { return 0.5f * static_cast<float>(top + bottom); }
};

LitRows litRowsOf(const engine::SdlFrameImage& frame) {
    LitRows rows{frame.height, 0};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.pixelAt(x, y).r >= 128) {
                rows.top = std::min(rows.top, y);
                rows.bottom = std::max(rows.bottom, y + 1);
            }
        }
    }
    return rows;
}

TEST_F(SdlBackend, SameTextDrawnForAHundredFramesIsRasterisedOnce) {
    const TextStyle hello = style("Hello");
    const Size size = backend->measureText(hello);
    ASSERT_GT(size.width, 0.0f);
    engine::SdlFrameImage frame;
    for (int i = 0; i < 100; ++i) {
        frame = draw({textQuad(backend->prepareText(hello), size, {20.0f, 100.0f})});
    }
    EXPECT_EQ(backend->getRasterCount(), 1U);
    EXPECT_EQ(backend->getLastFrameStats().textQuads, 1U);
    const Ink ink = inkOf(frame);
    ASSERT_TRUE(ink.any());
    // The quad spans x 20..20+w and pixel rows 100-h..100 from the top.
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 20 + static_cast<int>(size.width));
    EXPECT_GE(ink.top, FrameSize - 100 - static_cast<int>(size.height) - 1);
    EXPECT_LE(ink.bottom, FrameSize - 100);
}

TEST_F(SdlBackend, MeasurementAgreesWithWhatIsDrawnAtEveryViewScale) {
    const float scales[] = {1.0f, 2.0f, 2.1333334f, 4.2666667f};
    const Size atOne = backend->measureText(style("Agree"));
    for (float scale : scales) {
        SCOPED_TRACE(scale);
        backend->setViewMapping(sdltest::identityView(FrameSize, FrameSize, scale));
        const TextStyle text = style("Agree " + std::to_string(scale));
        const Size size = backend->measureText(text);
        const unsigned afterMeasuring = backend->getRasterCount();
        static_cast<void>(draw({textQuad(backend->prepareText(text), size, {10.0f / scale, 10.0f / scale})}, scale));
        EXPECT_EQ(backend->getRasterCount(), afterMeasuring) << "drawing rasterised again at another size";
        // The same text in points whatever the scale: only rounding to whole pixels differs.
        EXPECT_NEAR(size.height, atOne.height, 1.5f);
    }
}

TEST_F(SdlBackend, ScaledLabelIsRasterisedAtItsSizeOnScreen) {
    const TextStyle word = style("Scale", 16.0f);
    const Size size = backend->measureText(word);
    const Ink unscaled = inkOf(draw({textQuad(backend->prepareText(word), size, {10.0f, 100.0f})}));
    ASSERT_EQ(backend->getRasterCount(), 1U);
    engine::SdlFrameImage frame;
    for (int i = 0; i < 10; ++i) {
        frame = draw({textQuad(backend->prepareText(word), size * 2.0f, {10.0f, 100.0f})});
    }
    EXPECT_EQ(backend->getRasterCount(), 2U);
    EXPECT_NEAR(inkOf(frame).height(), unscaled.height() * 2, 3);
}

TEST_F(SdlBackend, APulsingLabelRasterisesAFewSizesAndIsExactOnceItsSizeStays) {
    const TextStyle word = style("Pulse", 16.0f);
    const Size size = backend->measureText(word);
    const std::shared_ptr<const engine::TextHandle> handle = backend->prepareText(word);
    // A pulse from its size to half as large again and back, a frame at a time.
    std::vector<float> scales;
    for (int frame = 0; frame <= 60; ++frame) {
        scales.push_back(1.0f + 0.5f * static_cast<float>(frame) / 60.0f);
    }
    for (int frame = 30; frame >= 0; --frame) {
        scales.push_back(1.0f + 0.5f * static_cast<float>(frame) / 30.0f);
    }
    scales.push_back(1.3f);
    for (const float scale : scales) {
        static_cast<void>(draw({textQuad(handle, size * scale, {10.0f, 100.0f})}));
    }
    EXPECT_LE(backend->getRasterCount(), 4U) << "the measured size and a step or two, not a raster a frame";
    EXPECT_TRUE(backend->wantsAnotherFrame()) << "the last size came from a step";
    EXPECT_EQ(backend->getLastFrameStats().steppedTexts, 1U);

    // The same size again is drawn exactly: as the text drawn at that size from the start.
    const engine::SdlFrameImage settled = draw({textQuad(handle, size * 1.3f, {10.0f, 100.0f})});
    EXPECT_FALSE(backend->wantsAnotherFrame());
    makeBackend(256);
    const TextStyle fresh = style("Pulse", 16.0f);
    const engine::SdlFrameImage exact =
        draw({textQuad(backend->prepareText(fresh), backend->measureText(fresh) * 1.3f, {10.0f, 100.0f})});
    EXPECT_EQ(settled.pixels, exact.pixels);
}

TEST_F(SdlBackend, TextInABoxTallerThanItselfSitsAtTheTopUnstretched) {
    const TextStyle word = style("Box", 16.0f);
    const Size size = backend->measureText(word);
    const Ink natural = inkOf(draw({textQuad(backend->prepareText(word), size, {10.0f, 100.0f})}));
    const Ink boxed = inkOf(draw({textQuad(backend->prepareText(word), {size.width, size.height * 3.0f},
                                           {10.0f, 100.0f - 2.0f * size.height})}));
    EXPECT_EQ(boxed.top, natural.top);
    EXPECT_EQ(boxed.height(), natural.height());
    EXPECT_EQ(backend->getRasterCount(), 1U);
}

TEST_F(SdlBackend, TextIsCentredOnWhatShowsOfItNotOnTheFontsLineBox) {
    // The line box leaves room for accents above and descenders below, which centred a lone
    // lowercase letter about a twelfth of its size low.
    struct Case {
        const char* text;
        float scale;
    };
    const Case cases[] = {
        {"o", 1.0f},     {"x", 1.0f},        {"veka", 1.0f}, {"k", 1.0f},   {"HELLO", 1.0f},
        {"Tv 10", 1.0f}, {"ace\nmon", 1.0f}, {"o", 2.0f},    {"mix", 0.5f},
    };
    const float middleRow = FrameSize / 2.0f;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.text);
        SCOPED_TRACE(item.scale);
        const TextStyle text = style(item.text, 40.0f);
        const Size size = backend->measureText(text) * item.scale;
        const LitRows rows =
            litRowsOf(draw({textQuad(backend->prepareText(text), size, {20.0f, middleRow - size.height / 2.0f})}));
        ASSERT_LT(rows.top, rows.bottom);
        EXPECT_NEAR(rows.middle(), middleRow, 1.0f) << "rows " << rows.top << " to " << rows.bottom;
    }
}

TEST_F(SdlBackend, DescendersHangBelowTheCentredTextWithoutMovingIt) {
    const std::pair<const char*, const char*> pairs[] = {{"Shop", "Sho"}, {"Quiz", "Ouiz"}, {"gem", "oem"}};
    for (const auto& [descending, level] : pairs) {
        SCOPED_TRACE(descending);
        const auto topOf = [this](const char* text) {
            const TextStyle textStyle = style(text, 40.0f);
            return litRowsOf(draw({textQuad(backend->prepareText(textStyle), backend->measureText(textStyle),
                                            {20.0f, 60.0f})}))
                .top;
        };
        EXPECT_EQ(topOf(descending), topOf(level));
    }
}

TEST_F(SdlBackend, EachDistinctTextStyleIsRasterisedOnce) {
    const std::vector<TextStyle> styles = {
        style("Words"),
        style("Other words"),
        style("Words", 20.0f),
        style("Words", 12.0f, 80.0f),
        style("Words", 12.0f, 80.0f, TextAlignment::Left),
        style("Words", 12.0f, 0.0f, TextAlignment::Center, "fonts/label.ttf"),
    };
    std::filesystem::create_directories(dir.path() / "fonts");
    std::filesystem::copy_file(sdltest::fontPath(), dir.path() / "fonts" / "label.ttf");
    for (std::size_t i = 0; i < styles.size(); ++i) {
        static_cast<void>(backend->measureText(styles[i]));
        EXPECT_EQ(backend->getRasterCount(), i + 1) << "style " << i;
    }
    for (const TextStyle& again : styles) {
        static_cast<void>(backend->measureText(again));
    }
    EXPECT_EQ(backend->getRasterCount(), styles.size());
}

TEST_F(SdlBackend, WrappedTextIsAsWideAsItsWrapWidthWithItsLinesAligned) {
    struct Case {
        TextAlignment alignment;
        const char* name;
    };
    const Case cases[] = {
        {TextAlignment::Left, "left"}, {TextAlignment::Center, "centre"}, {TextAlignment::Right, "right"}};
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const TextStyle shortLine = style("Hi", 12.0f, 150.0f, item.alignment);
        const Size size = backend->measureText(shortLine);
        EXPECT_FLOAT_EQ(size.width, 150.0f);
        const Ink ink = inkOf(draw({textQuad(backend->prepareText(shortLine), size, {20.0f, 100.0f})}));
        ASSERT_TRUE(ink.any());
        const int middle = (ink.left + ink.right) / 2;
        switch (item.alignment) {
        case TextAlignment::Left:
            EXPECT_LT(ink.left, 25);
            break;
        case TextAlignment::Center:
            EXPECT_NEAR(middle, 95, 3);
            break;
        case TextAlignment::Right:
            EXPECT_GT(ink.right, 164);
            break;
        }
    }
    const Size oneLine = backend->measureText(style("a few words that need wrapping"));
    const Size wrapped = backend->measureText(style("a few words that need wrapping", 12.0f, 60.0f));
    EXPECT_FLOAT_EQ(wrapped.width, 60.0f);
    EXPECT_FLOAT_EQ(backend->measureText(style("Unbreakablewordlongerthanaline", 12.0f, 40.0f)).width, 40.0f);
    EXPECT_GE(wrapped.height, oneLine.height * 3.0f);
}

// Runs of pixel rows with ink, from the top: the lines of a drawn text.
int inkLines(const engine::SdlFrameImage& frame) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < frame.height; ++y) {
        bool ink = false;
        for (int x = 0; x < frame.width && !ink; ++x) {
            ink = frame.pixelAt(x, y) != Black;
        }
        lines += ink && !inLine ? 1 : 0;
        inLine = ink;
    }
    return lines;
}

TEST_F(SdlBackend, WrappedTextScaledToASizeThatBreaksItElsewhereKeepsItsMeasuredLines) {
    // Glyphs round to whole pixels at each size, so at some scales a wrapped text breaks into
    // more or fewer lines than it was measured with: find such a scale for this text.
    // Wrapped exactly at the width of its first line, so rounding decides where it breaks.
    const TextStyle wrapped = style("ab cd ef hi kl mn", 12.0f, backend->measureText(style("ab cd")).width);
    const Size measured = backend->measureText(wrapped);
    float breaksElsewhere = 0.0f;
    for (int percent = 100; percent <= 200 && breaksElsewhere == 0.0f; ++percent) {
        const float scale = static_cast<float>(percent) / 100.0f;
        backend->setViewMapping(sdltest::identityView(FrameSize, FrameSize, scale));
        // Half a line more or less, beyond what rounding to pixels does.
        if (std::abs(backend->measureText(wrapped).height - measured.height) > 7.0f) {
            breaksElsewhere = scale;
        }
    }
    backend->setViewMapping(sdltest::identityView(FrameSize, FrameSize));
    ASSERT_GT(breaksElsewhere, 0.0f) << "every scale breaks the text as measured; pick another text";

    const int measuredLines = inkLines(draw({textQuad(backend->prepareText(wrapped), measured, {20.0f, 20.0f})}));
    ASSERT_GE(measuredLines, 2);
    const engine::SdlFrameImage scaled =
        draw({textQuad(backend->prepareText(wrapped), measured * breaksElsewhere, {20.0f, 20.0f})});
    EXPECT_EQ(inkLines(scaled), measuredLines) << "at scale " << breaksElsewhere;
    EXPECT_NEAR(inkOf(scaled).height(),
                inkOf(draw({textQuad(backend->prepareText(wrapped), measured, {20.0f, 20.0f})})).height() *
                    breaksElsewhere,
                3.0f);
}

TEST_F(SdlBackend, TextCacheKeepsTheCurrentFramesTextsAndDropsTheLeastRecentlyUsed) {
    makeBackend(2);
    const auto frameOf = [this](std::initializer_list<const char*> texts) {
        std::vector<engine::DrawCommand> commands;
        float y = 10.0f;
        for (const char* text : texts) {
            const TextStyle textStyle = style(text);
            commands.emplace_back(
                textQuad(backend->prepareText(textStyle), backend->measureText(textStyle), {10.0f, y}));
            y += 30.0f;
        }
        static_cast<void>(draw(std::move(commands)));
    };
    for (int i = 0; i < 5; ++i) {
        frameOf({"one", "two", "three"});
    }
    EXPECT_EQ(backend->getRasterCount(), 3U) << "texts of one frame were dropped past the capacity";
    frameOf({"four", "five"});
    frameOf({"four", "five"});
    EXPECT_EQ(backend->getRasterCount(), 5U);
    frameOf({"one"});
    EXPECT_EQ(backend->getRasterCount(), 6U) << "the oldest text should have been dropped";
}

TEST_F(SdlBackend, TextIsTintedByItsColour) {
    const TextStyle word = style("Tint", 24.0f);
    const Size size = backend->measureText(word);
    const auto frame = draw({textQuad(backend->prepareText(word), size, {20.0f, 100.0f}, {255, 0, 0, 255})});
    int inked = 0;
    for (const Color4B& pixel : frame.pixels) {
        if (pixel != Black) {
            ++inked;
            EXPECT_EQ(pixel.g, 0);
            EXPECT_EQ(pixel.b, 0);
        }
    }
    EXPECT_GT(inked, 20);
}

TEST_F(SdlBackend, EmptyTextMeasuresOneLineHighAndDrawsNothing) {
    const Size empty = backend->measureText(style(""));
    const Size letter = backend->measureText(style("A"));
    EXPECT_EQ(empty.width, 0.0f);
    EXPECT_FLOAT_EQ(empty.height, letter.height);
    EXPECT_EQ(backend->getRasterCount(), 1U) << "only the letter is rasterised";
    EXPECT_FALSE(inkOf(draw({textQuad(backend->prepareText(style("")), empty, {20.0f, 20.0f})})).any());
    EXPECT_EQ(backend->getLastFrameStats().textQuads, 0U);
}

TEST_F(SdlBackend, LabelFontIsReadOnceAndKeptInMemory) {
    std::filesystem::create_directories(dir.path() / "fonts");
    std::filesystem::copy_file(sdltest::fontPath(), dir.path() / "fonts" / "label.ttf");
    const auto labelStyle = [](const char* text) {
        return style(text, 12.0f, 0.0f, TextAlignment::Center, "fonts/label.ttf");
    };
    EXPECT_GT(backend->measureText(labelStyle("first")).width, 0.0f);
    std::filesystem::remove(dir.path() / "fonts" / "label.ttf");
    const TextStyle later = labelStyle("later");
    const Size size = backend->measureText(later);
    EXPECT_GT(size.width, 0.0f);
    EXPECT_TRUE(inkOf(draw({textQuad(backend->prepareText(later), size, {20.0f, 20.0f})})).any());
}

TEST_F(SdlBackend, UnreadableLabelFontFallsBackToTheSystemFontWithOneLogLine) {
    sdltest::writeText(dir.path() / "fonts" / "broken.ttf", "not a font");
    const char* files[] = {"fonts/missing.ttf", "fonts/broken.ttf"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        std::vector<std::string> lines;
        engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
        const Size fallback = backend->measureText(style("Fallback", 12.0f, 0.0f, TextAlignment::Center, file));
        static_cast<void>(backend->measureText(style("Again", 12.0f, 0.0f, TextAlignment::Center, file)));
        EXPECT_EQ(fallback, backend->measureText(style("Fallback")));
        ASSERT_EQ(lines.size(), 1U);
        EXPECT_EQ(lines[0], std::string("FONT: cannot load ") + file + ", using the system font");
    }
}

TEST_F(SdlBackend, MissingSystemFontMeasuresNothingAndDrawsNothing) {
    for (const std::filesystem::path& font : {dir.path() / "no-such-font.ttf", std::filesystem::path()}) {
        SCOPED_TRACE(font.string());
        std::vector<std::string> lines;
        engine::Log::ScopedCapture capture(
            [&lines](std::string_view tag, std::string_view) { lines.emplace_back(tag); });
        makeBackend(8, font);
        EXPECT_EQ(lines, std::vector<std::string>{"FONT"});
        EXPECT_EQ(backend->measureText(style("Nothing")), Size::Zero);
        EXPECT_FALSE(
            inkOf(draw({textQuad(backend->prepareText(style("Nothing")), {50.0f, 20.0f}, {20.0f, 20.0f})})).any());
    }
}

} // namespace
