#include "engine/sdl/SdlAudioEngine.hpp"

#include "MixerLibrary.hpp"
#include "SdlTestHelpers.hpp"
#include "engine/core/Log.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Effects long enough that none ends while a test looks at them, whatever the machine's load.
constexpr float EffectSeconds = 20.0f;

class SdlAudioEngine : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest picks the dummy driver already; a bare run should not need a sound card either.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdltest::writeWav(dir.path() / "long.wav", EffectSeconds);
        sdltest::writeWav(dir.path() / "other.wav", EffectSeconds);
        sdltest::writeText(dir.path() / "broken.wav", "RIFF but nothing after it");
        audio = std::make_unique<engine::SdlAudioEngine>(dir.path());
        ASSERT_TRUE(audio->isAvailable());
    }

    unsigned play(const std::string& file, float pitch = 1.0f) {
        return audio->playEffect(file, false, pitch, 0.0f, 1.0f);
    }

    sdltest::TempDir dir;
    std::unique_ptr<engine::SdlAudioEngine> audio;
};

TEST_F(SdlAudioEngine, TwoEffectsRequestedTogetherBothPlay) {
    const unsigned first = play("long.wav");
    const unsigned second = play("long.wav");
    const unsigned third = play("other.wav");
    EXPECT_NE(first, 0U);
    EXPECT_NE(second, 0U);
    EXPECT_NE(first, second);
    EXPECT_NE(third, 0U);
    EXPECT_EQ(audio->getPlayingCount(), 3) << "one effect cut another off";
}

TEST_F(SdlAudioEngine, EachFileIsDecodedOnce) {
    audio->preloadEffect("long.wav");
    audio->preloadEffect("long.wav");
    static_cast<void>(play("long.wav"));
    static_cast<void>(play("long.wav"));
    EXPECT_EQ(audio->getDecodeCount(), 1U);
}

TEST_F(SdlAudioEngine, MissingOrUnreadableFileIsSilentWithOneLogLine) {
    const std::string files[] = {"missing.wav", "broken.wav", "../outside.wav"};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::vector<std::string> lines;
        engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
            lines.push_back(std::string(tag) + ": " + std::string(message));
        });
        audio->preloadEffect(file);
        EXPECT_EQ(play(file), 0U);
        EXPECT_EQ(play(file), 0U);
        EXPECT_EQ(lines, std::vector<std::string>{"AUDIO: cannot load " + file});
    }
    EXPECT_EQ(audio->getPlayingCount(), 0);
}

TEST_F(SdlAudioEngine, AnEffectWhoseFileComesLaterPlaysOnceItIsThere) {
    // The web page downloads the sounds after its first frame, and says so.
    sdltest::writeText(dir.path() / "arriving.txt", "late.wav\n");
    audio = std::make_unique<engine::SdlAudioEngine>(dir.path());
    std::vector<std::string> lines;
    engine::Log::ScopedCapture capture([&lines](std::string_view tag, std::string_view message) {
        lines.push_back(std::string(tag) + ": " + std::string(message));
    });
    EXPECT_EQ(play("late.wav"), 0U);
    EXPECT_TRUE(lines.empty()) << "a sound still to come is no fault";
    sdltest::writeWav(dir.path() / "late.wav", EffectSeconds);
    EXPECT_NE(play("late.wav"), 0U);
    EXPECT_NE(play("late.wav"), 0U);
    EXPECT_EQ(audio->getDecodeCount(), 1U) << "decoded once it came, and only once";
}

TEST_F(SdlAudioEngine, EffectAtAnotherPitchPlaysAlongsideTheOriginal) {
    EXPECT_NE(play("long.wav", 1.5f), 0U);
    EXPECT_NE(play("long.wav", 1.5f), 0U);
    EXPECT_NE(play("long.wav", 1.0f), 0U);
    EXPECT_NE(play("long.wav", -3.0f), 0U) << "a nonsense pitch plays unchanged";
    EXPECT_EQ(audio->getPlayingCount(), 4);
}

TEST_F(SdlAudioEngine, ResampledCopiesBeyondTheBoundAreDroppedUnlessTheyAreSounding) {
    constexpr int Pitches = engine::SdlAudioEngine::MaxPitchedCopies + 4;
    const auto pitch = [](int i) { return 1.5f + 0.1f * static_cast<float>(i); };
    for (int i = 0; i < Pitches; ++i) {
        ASSERT_NE(play("long.wav", pitch(i)), 0U);
    }
    EXPECT_EQ(audio->getPitchedCopyCount(), static_cast<std::size_t>(Pitches)) << "a sounding copy was dropped";
    EXPECT_EQ(audio->getPlayingCount(), Pitches);
    const engine::sdl::MixerLibrary* mixer = engine::sdl::MixerLibrary::ifOpen();
    ASSERT_NE(mixer, nullptr);
    mixer->haltChannel(-1);
    for (int i = 0; i < Pitches; ++i) {
        ASSERT_NE(play("other.wav", pitch(i)), 0U);
        mixer->haltChannel(-1);
    }
    EXPECT_EQ(audio->getPitchedCopyCount(), static_cast<std::size_t>(engine::SdlAudioEngine::MaxPitchedCopies));
}

TEST_F(SdlAudioEngine, BusyChannelsGrowUpToTheLimitThenEffectsAreDropped) {
    for (int i = 0; i < engine::SdlAudioEngine::MaxChannels; ++i) {
        ASSERT_NE(play("long.wav"), 0U) << "effect " << i;
    }
    EXPECT_EQ(audio->getPlayingCount(), engine::SdlAudioEngine::MaxChannels);
    std::vector<std::string> tags;
    engine::Log::ScopedCapture capture([&tags](std::string_view tag, std::string_view) { tags.emplace_back(tag); });
    EXPECT_EQ(play("long.wav"), 0U);
    EXPECT_EQ(play("long.wav"), 0U);
    EXPECT_EQ(tags, std::vector<std::string>{"AUDIO"}) << "one line, not one per dropped effect";
}

} // namespace
