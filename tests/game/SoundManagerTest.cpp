/*
 * Checks, through an audio engine that records its requests, that the sound manager preloads its
 * effects, plays the right file once per call and obeys the stored switch. A table pairs each play
 * method with its file, and the tests loop over it. Setting up the shared instance preloads by
 * itself, so the tests that look at preloads fetch the instance first and then clear the
 * recording.
 */
#include "SoundManager.hpp"

#include "EngineTestFixture.hpp"
#include "SettingsKeys.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kSwitch(SettingsKeys::kSoundsEnabled);

struct EffectCase {
    const char* name;
    // A pointer to a member function, so that one loop can call each effect on the shared manager.
    void (SoundManager::*play)();
    const char* file;
};

const EffectCase kEffects[] = {
    {"click", &SoundManager::playClickEffect, "click.mp3"}, {"win", &SoundManager::playWinEffect, "win.ogg"},
    {"hint", &SoundManager::playHintEffect, "hint.wav"},    {"start", &SoundManager::playStartGameEffect, "start.ogg"},
    {"back", &SoundManager::PlayBackEffect, "back.wav"},    {"launch", &SoundManager::PlayLaunchEffect, "launch.mp3"},
    {"wrong", &SoundManager::playWrongEffect, "wrong.wav"},
};

class SoundManagerTest : public EngineTestFixture {
protected:
    SoundManager& sounds() { return *SoundManager::getInstance(); }
};

} // namespace

TEST_F(SoundManagerTest, SetUpPreloadsTheSevenEffectsInOrderEvenWithSoundOff) {
    SoundManager& manager = sounds();
    settings().setBoolForKey(kSwitch, false);
    // Drops what fetching the instance may have preloaded, leaving only the requests of the
    // explicit init() below.
    audio().clear();
    EXPECT_TRUE(manager.init());
    // Compared as a whole list, so a changed order fails as well as a missing or doubled file.
    const std::vector<std::string> expected{"launch.mp3", "click.mp3", "back.wav", "wrong.wav",
                                            "start.ogg",  "hint.wav",  "win.ogg"};
    EXPECT_EQ(audio().getPreloads(), expected);
    EXPECT_FALSE(sounds().isEnabled());
}

// No switch is stored here, so this also fixes the default: sound is on until it is turned off.
TEST_F(SoundManagerTest, EveryEffectPlaysItsFileOnceWhenNoSwitchIsStored) {
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        // Cleared for each effect, so a count of one means one request by this call alone.
        audio().clear();
        (sounds().*effect.play)();
        ASSERT_EQ(audio().getPlays().size(), 1u);
        const engine::NullAudioEngine::PlayRequest& play = audio().getPlays().front();
        EXPECT_EQ(play.file, effect.file);
        EXPECT_FALSE(play.loop);
        EXPECT_FLOAT_EQ(play.pitch, 1.0f);
        EXPECT_FLOAT_EQ(play.pan, 0.0f);
        EXPECT_FLOAT_EQ(play.gain, 1.0f);
    }
}

TEST_F(SoundManagerTest, TheSwitchIsReadAgainBeforeEveryEffect) {
    settings().setBoolForKey(kSwitch, false);
    for (const EffectCase& effect : kEffects) {
        (sounds().*effect.play)();
    }
    EXPECT_TRUE(audio().getPlays().empty());
    EXPECT_FALSE(sounds().isEnabled());

    // The same instance was silent a moment ago. It must play now without a new init(), so the
    // switch cannot be remembered from an earlier call.
    settings().setBoolForKey(kSwitch, true);
    sounds().playClickEffect();
    ASSERT_EQ(audio().getPlays().size(), 1u);
    EXPECT_TRUE(sounds().isEnabled());
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothPlay) {
    runEmptyScene();
    sounds().playClickEffect();
    // No frame runs between the two calls, so the second effect must neither replace the first nor
    // be dropped.
    sounds().playWrongEffect();
    runFrames(1);
    ASSERT_EQ(audio().getPlays().size(), 2u);
    EXPECT_EQ(audio().getPlays()[0].file, "click.mp3");
    EXPECT_EQ(audio().getPlays()[1].file, "wrong.wav");
}

TEST_F(SoundManagerTest, IsOneInstance) {
    SoundManager* first = SoundManager::getInstance();
    ASSERT_NE(first, nullptr);
    audio().clear();
    // A new instance would be set up, and so preload the effects, again; a freed one could
    // come back at the same address, so the address alone proves nothing.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(SoundManager::getInstance(), first);
    }
    EXPECT_TRUE(audio().getPreloads().empty());
    // Shows that the instance still works after the repeated lookups.
    SoundManager::getInstance()->playClickEffect();
    ASSERT_EQ(audio().getPlays().size(), 1u);
    EXPECT_EQ(audio().getPlays().front().file, "click.mp3");
}
