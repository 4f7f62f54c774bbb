#include "engine/platform/NullAudioEngine.hpp"

#include <gtest/gtest.h>

namespace {

TEST(NullAudioEngine, RecordsEveryPreloadAndPlayRequestInOrder) {
    engine::NullAudioEngine audio;
    audio.preloadEffect("click.mp3");
    audio.preloadEffect("win.ogg");
    const unsigned first = audio.playEffect("click.mp3", false, 1.0f, 0.0f, 1.0f);
    const unsigned second = audio.playEffect("hint.wav", true, 1.5f, -0.5f, 0.25f);

    EXPECT_EQ(audio.getPreloads(), (std::vector<std::string>{"click.mp3", "win.ogg"}));
    ASSERT_EQ(audio.getPlays().size(), 2U);
    const auto& played = audio.getPlays()[1];
    EXPECT_EQ(played.file, "hint.wav");
    EXPECT_TRUE(played.loop);
    EXPECT_FLOAT_EQ(played.pitch, 1.5f);
    EXPECT_FLOAT_EQ(played.pan, -0.5f);
    EXPECT_FLOAT_EQ(played.gain, 0.25f);
    EXPECT_NE(first, 0U);
    EXPECT_NE(first, second);
}

TEST(NullAudioEngine, ClearForgetsRequestsButIdentifiersStayUnique) {
    engine::NullAudioEngine audio;
    const unsigned before = audio.playEffect("a.wav", false, 1.0f, 0.0f, 1.0f);
    audio.preloadEffect("a.wav");
    audio.clear();
    EXPECT_TRUE(audio.getPlays().empty());
    EXPECT_TRUE(audio.getPreloads().empty());
    EXPECT_NE(audio.playEffect("a.wav", false, 1.0f, 0.0f, 1.0f), before);
}

} // namespace
