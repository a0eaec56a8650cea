/*
 * Checks an audio source that plays one clip at a time on a device shared with other sources. The
 * fixture loads two silent sounds into a headless device, and the tests move that device's clock
 * by hand to see when a voice ends.
 */
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "effects/audio/EngineAudioSource.h"
#include "engine/headless/HeadlessAudio.h"

namespace hb {
namespace {

class EngineAudioSourceTest : public ::testing::Test {
protected:
    engine::HeadlessAudio audio;
    // The sample count and the stated length agree at 44100 samples a second: 44100 give 1 s and
    // 22050 give 0.5 s.
    AudioClip second{audio.LoadSound("second", std::vector<float>(44100)), 1.f};
    AudioClip half{audio.LoadSound("half", std::vector<float>(22050)), 0.5f};
    EngineAudioSource source{audio};
};

TEST_F(EngineAudioSourceTest, PlaysTheClipUntilItsLengthAtThePitchHasPassed) {
    EXPECT_FALSE(source.IsPlaying());
    source.Play(second, 0.5f, 2.f);  // twice as fast: half a second
    ASSERT_EQ(audio.PlayedSounds().size(), 1u);
    EXPECT_EQ(audio.PlayedSounds()[0].soundId, second.id);
    EXPECT_FLOAT_EQ(audio.PlayedSounds()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.PlayedSounds()[0].pitch, 2.f);

    // At pitch 2 the 1 s clip lasts 0.5 s, so the checks at 0.49 and 0.51 s lie on either side of
    // its end.
    audio.AdvanceTime(0.49);
    EXPECT_TRUE(source.IsPlaying());
    audio.AdvanceTime(0.02);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(EngineAudioSourceTest, StopEndsOnlyItsOwnVoice) {
    EngineAudioSource other{audio};
    source.Play(second, 1, 1);
    other.Play(second, 1, 1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    source.Stop();  // stopping twice is harmless
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(EngineAudioSourceTest, ANewClipCutsTheLastOne) {
    source.Play(second, 1, 1);
    const int firstVoice = 1;  // the headless device counts its voices from 1
    ASSERT_TRUE(audio.IsPlaying(firstVoice));
    source.Play(half, 1, 1);
    EXPECT_FALSE(audio.IsPlaying(firstVoice));
    EXPECT_TRUE(source.IsPlaying());
    audio.AdvanceTime(0.6);  // the half-second clip is over, the cut one would still sound
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(EngineAudioSourceTest, AClipTheDeviceDoesNotKnowIsAContractBreak) {
    // Half was loaded last, so the id after it belongs to no sound. The failed calls must also
    // leave the source silent.
    EXPECT_THROW(source.Play({half.id + 1, 1.f}, 1, 1), std::out_of_range);
    EXPECT_THROW(source.Play({}, 1, 1), std::out_of_range);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hb
