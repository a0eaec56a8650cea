/*
 * Checks the conversion of 44100 Hz mono float samples into a device format, and playback through
 * SDL_mixer on top of it. Sounds are loaded under a name and played by id; each successful play
 * gives a voice number that later calls use to query or stop it. Mixer state is read back directly
 * with SDL_mixer's own query calls, so the tests see what the library holds and not just what the
 * class reports. The last test covers the silent mode used when no device opens.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/log/Logger.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlTestSetup.h"

namespace hb::engine {
namespace {

// Makes a sine of amplitude 0.5 that advances 0.05 radians a sample, about 126 samples a period.
// With 44100 samples it lasts a second at pitch 1, long enough to be still playing when a test
// counts channels.
std::vector<float> Tone(int samples) {
    std::vector<float> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        tone[static_cast<std::size_t>(i)] = 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    }
    return tone;
}

TEST(SdlSoundConverter, PitchResamplesTheLength) {
    const SdlSoundConverter converter(44100, AUDIO_S16SYS, 2);
    const std::vector<float> tone = Tone(44100);
    const double asMade = static_cast<double>(converter.Convert(tone, 1).size());
    // 44100 frames of two channels and two bytes come to 176400 bytes; the tolerance leaves room
    // for the resampler's ends.
    EXPECT_NEAR(asMade, 44100 * 2 * 2, 64);  // stereo, 16 bits
    // The length goes with 1 / pitch, so pitch 2 halves it. Zero and negative pitches are raised
    // to the minimum, 100 is lowered to the maximum, and NaN counts as pitch 1.
    const struct {
        float pitch;
        double lengthRatio;
    } cases[] = {{2, 0.5},
                 {0.5f, 2},
                 {0.75f, 1 / 0.75},
                 {0, 1 / SdlSoundConverter::kMinPitch},
                 {-1, 1 / SdlSoundConverter::kMinPitch},
                 {100, 1 / SdlSoundConverter::kMaxPitch},
                 {NAN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        EXPECT_NEAR(static_cast<double>(converter.Convert(tone, c.pitch).size()) / asMade, c.lengthRatio,
                    0.01);
    }
    EXPECT_TRUE(converter.Convert({}, 1).empty());
}

TEST(SdlSoundConverter, KeepsTheWaveAtTheDeviceRate) {
    const SdlSoundConverter converter(48000, AUDIO_F32SYS, 1);
    const std::vector<float> tone = Tone(4410);
    const std::vector<std::uint8_t> bytes = converter.Convert(tone, 1);
    // 4410 samples are a tenth of a second at 44100 Hz, which is 4800 samples at 48000 Hz.
    ASSERT_NEAR(static_cast<double>(bytes.size()) / sizeof(float), 4800, 16);
    const auto* samples = reinterpret_cast<const float*>(bytes.data());
    float peak = 0;
    for (std::size_t i = 0; i < bytes.size() / sizeof(float); ++i) {
        peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_NEAR(peak, 0.5f, 0.02f);
}

TEST(SdlAudio, PlaysAtAVolumeUnderTheMasterVolume) {
    test::UseHeadlessSdl();
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    const int pop = audio.LoadSound("pop", Tone(44100));
    const int chime = audio.LoadSound("chime", Tone(100));
    EXPECT_NE(pop, chime);
    EXPECT_EQ(audio.Find("chime"), chime);
    EXPECT_EQ(audio.Find("none"), 0);

    audio.Play(pop, 0.5f, 1.5f);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Passing -1 as the volume reads it without changing it. The sound's own 0.5 gives 64 of 128
    // on the channel, and the master volume is held apart from it.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    audio.SetMasterVolume(0.25f);
    EXPECT_EQ(audio.MasterVolume(), 0.25f);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
    // Volumes above 1 are limited to 1.
    audio.SetMasterVolume(7);
    EXPECT_EQ(audio.MasterVolume(), 1);
}

TEST(SdlAudio, ManyPitchesOfOnePlayingSoundStayBounded) {
    test::UseHeadlessSdl();
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    const int tap = audio.LoadSound("tap", Tone(44100));
    // Each step of 0.05 asks for a pitch not used before, four more than the limit, while the
    // earlier ones are still sounding.
    for (std::size_t i = 0; i < SdlAudio::kPitchesPerSound + 4; ++i) {
        audio.Play(tap, 1, 0.5f + 0.05f * static_cast<float>(i));
    }
    // The oldest pitches were stopped before their samples went.
    EXPECT_EQ(Mix_Playing(-1), static_cast<int>(SdlAudio::kPitchesPerSound));
}

TEST(SdlAudio, VoicesStopOneByOneAndAreNeverReused) {
    test::UseHeadlessSdl();
    SdlAudio audio;
    ASSERT_TRUE(audio.IsOpen());
    const int pop = audio.LoadSound("pop", Tone(44100));
    const int first = audio.Play(pop, 1, 1);
    const int second = audio.Play(pop, 1, 1);
    ASSERT_GT(first, 0);
    ASSERT_NE(first, second);
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));

    audio.Stop(first);
    EXPECT_FALSE(audio.IsPlaying(first));
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_EQ(Mix_Playing(-1), 1);

    // The freed channel plays a new voice: the old one no longer reaches it.
    const int third = audio.Play(pop, 1, 1);
    EXPECT_NE(third, first);
    // Stopping a voice that has ended, or voice 0, must do nothing, even though the first voice's
    // channel may now belong to the third.
    audio.Stop(first);
    audio.Stop(0);
    EXPECT_TRUE(audio.IsPlaying(third));
    EXPECT_FALSE(audio.IsPlaying(0));
    EXPECT_EQ(Mix_Playing(-1), 2);
}

TEST(SdlAudio, UnknownSoundIsAContractBreak) {
    test::UseHeadlessSdl();
    SdlAudio audio;
    // Ids are valid only once LoadSound has returned them, so 1 is refused before the first load
    // and 0 is refused even after it.
    EXPECT_THROW(audio.Play(1, 1, 1), std::out_of_range);
    const int id = audio.LoadSound("pop", Tone(10));
    EXPECT_THROW(audio.Play(id + 1, 1, 1), std::out_of_range);
    EXPECT_THROW(audio.Play(0, 1, 1), std::out_of_range);
}

TEST(SdlAudio, WithoutADeviceTheGameRunsOnSilently) {
    test::UseHeadlessSdl();
    // SDL knows no driver of this name, so the device cannot open. The setting outlives the test,
    // hence the repeated headless set-up at the end.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    SdlAudio audio;
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_TRUE(log.Contains("[Audio]"));
    const int pop = audio.LoadSound("pop", Tone(100));
    const int voice = audio.Play(pop, 1, 1);
    EXPECT_EQ(voice, 0);
    EXPECT_FALSE(audio.IsPlaying(voice));
    audio.SetMasterVolume(0);
    EXPECT_EQ(audio.MasterVolume(), 0);
    test::UseHeadlessSdl();
}

}  // namespace
}  // namespace hb::engine
