// Pictures whose files come after the start (the web page downloads all but the title's after
// its first frame): laid out at their announced size at once, drawn as soon as they arrive.

#include "SdlBackendFixture.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Texture.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using sdltest::axisQuad;

class SdlLatePicture : public SdlBackend {
protected:
    // An asset root announcing `late.png` as 40 x 20 pixels, and the backend reading it.
    void announce(const std::string& lines) {
        std::ofstream(dir.path() / "arriving.txt") << lines;
        makeBackend(256);
    }

    void arrive(int width = 40, int height = 20) {
        sdltest::writePng(dir.path() / "late.png", width, height, [](int, int) { return sdltest::Red; });
    }
};

} // namespace

TEST_F(SdlLatePicture, APictureShownBeforeItsFileCameHasItsSizeAndIsDrawnWhenItComes) {
    announce("late.png 40 20\n");
    const std::shared_ptr<engine::Texture> texture = backend->loadTexture("late.png");
    ASSERT_NE(texture, nullptr) << "an announced picture is there before its file";
    EXPECT_EQ(texture->getPixelWidth(), 40);
    EXPECT_EQ(texture->getPixelHeight(), 20);
    const auto frame = [&] { return draw({axisQuad(texture, 10.0f, 10.0f, 40.0f, 20.0f)}); };
    EXPECT_EQ(frame().pixelAt(20, sdltest::FrameSize - 20), sdltest::Black) << "nothing to draw yet";
    EXPECT_EQ(backend->picturesArrived(), 0u) << "its file is not there yet";

    arrive();
    const unsigned revision = texture->getRevision();
    EXPECT_EQ(backend->picturesArrived(), 1u);
    EXPECT_GT(texture->getRevision(), revision) << "a cached layer showing it paints again";
    EXPECT_EQ(frame().pixelAt(20, sdltest::FrameSize - 20), sdltest::Red) << "drawn once it came";
    EXPECT_EQ(backend->picturesArrived(), 0u) << "each arrives once";
    EXPECT_EQ(backend->loadTexture("late.png"), texture) << "still the one picture";
}

TEST_F(SdlLatePicture, AFileOfAnotherSizeOrABrokenListLineIsNoPicture) {
    announce("late.png 40 20\nnot a line\nhuge.png 100000 3\nsound.wav\n");
    const std::shared_ptr<engine::Texture> texture = backend->loadTexture("late.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(backend->loadTexture("huge.png"), nullptr) << "a size no picture has is not announced";
    arrive(30, 30);
    EXPECT_EQ(backend->picturesArrived(), 0u) << "the announced size is what screens were laid out for";
    EXPECT_EQ(draw({axisQuad(texture, 10.0f, 10.0f, 40.0f, 20.0f)}).pixelAt(20, sdltest::FrameSize - 20),
              sdltest::Black);
    // A screen built later loads the file as it is.
    const std::shared_ptr<engine::Texture> later = backend->loadTexture("late.png");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getPixelWidth(), 30);
}

TEST_F(SdlLatePicture, WithoutAListAMissingPictureIsMissing) {
    EXPECT_EQ(backend->loadTexture("late.png"), nullptr);
    arrive();
    EXPECT_EQ(backend->picturesArrived(), 0u);
}
