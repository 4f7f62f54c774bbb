#include "MixerLibrary.hpp"

#include <gtest/gtest.h>

// SDL_mixer is opened once, with every function the audio engine calls resolved, and is then
// reported open for shutting down.
TEST(MixerLibrary, OpensOnceWithEveryFunction) {
    const engine::sdl::MixerLibrary* mixer = engine::sdl::MixerLibrary::open();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(engine::sdl::MixerLibrary::open(), mixer);
    EXPECT_EQ(engine::sdl::MixerLibrary::ifOpen(), mixer);
    EXPECT_NE(mixer->init, nullptr);
    EXPECT_NE(mixer->quit, nullptr);
    EXPECT_NE(mixer->openAudioDevice, nullptr);
    EXPECT_NE(mixer->closeAudio, nullptr);
    EXPECT_NE(mixer->queryOpenDevice, nullptr);
    EXPECT_NE(mixer->allocateChannels, nullptr);
    EXPECT_NE(mixer->haltChannel, nullptr);
    EXPECT_NE(mixer->loadWav, nullptr);
    EXPECT_NE(mixer->quickLoadRaw, nullptr);
    EXPECT_NE(mixer->freeChunk, nullptr);
    EXPECT_NE(mixer->playChannel, nullptr);
    EXPECT_NE(mixer->playing, nullptr);
    EXPECT_NE(mixer->volume, nullptr);
    EXPECT_NE(mixer->setPanning, nullptr);
}
