/*
 * Checks the object that joins the game's sound and haptic services to an engine's devices. Each
 * test builds it over a headless engine and settings shared with the test, plays through its
 * services and reads what the devices recorded. Switching the sound setting both silences new
 * sounds and moves the engine's master volume, but only as long as the services exist.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/data/MasterVolume.h"
#include "effects/audio/GameAudio.h"
#include "engine/headless/HeadlessEngine.h"
#include "support/ManualScheduler.h"

namespace hb {
namespace {

using SoundType = SoundTypes::SoundType;

class GameAudioTest : public ::testing::Test {
protected:
    // The master volume is static and outlives a test, so it is put back to 1 before the next one
    // runs.
    void TearDown() override { MasterVolume::Set(1); }
    // Sound ids count from 1 while the names are indexed from 0, so id 3 is the name at index 2.
    // The index must be that of a sound already played.
    const std::string& NameOfPlayed(std::size_t index) const {
        return headless.audio
            .SoundNames()[static_cast<std::size_t>(headless.audio.PlayedSounds()[index].soundId - 1)];
    }

    testing::ManualScheduler scheduler;
    engine::HeadlessEngine headless;
    std::shared_ptr<SettingsData> settingsData = std::make_shared<SettingsData>();
};

TEST_F(GameAudioTest, PlaysTheKindsSoundOnTheEnginesDevice) {
    GameAudio audio(headless.engine, settingsData);
    audio.Sounds().Play(SoundType::UpgradePop, 1.5f, false);
    ASSERT_EQ(headless.audio.PlayedSounds().size(), 1u);
    EXPECT_EQ(NameOfPlayed(0), "UpgradePop");
    EXPECT_FLOAT_EQ(headless.audio.PlayedSounds()[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(headless.audio.PlayedSounds()[0].pitch, 1.5f);

    audio.Haptics().Haptic(HapticTypes::HeavyImpact, false);
    EXPECT_EQ(headless.haptics.Pulses().size(), 1u);
}

TEST_F(GameAudioTest, AUniqueSoundWaitsForTheDeviceToFinishTheLastOne) {
    GameAudio audio(headless.engine, settingsData);
    audio.Sounds().Play(SoundType::Collect, 1, true);
    // The first Collect is still sounding, so this unique request is dropped and the device's
    // count stays at one.
    audio.Sounds().Play(SoundType::Collect, 1, true);
    EXPECT_EQ(headless.audio.PlayedSounds().size(), 1u);
    headless.audio.AdvanceTime(1);  // longer than any of the game's sounds
    audio.Sounds().Play(SoundType::Collect, 1, true);
    EXPECT_EQ(headless.audio.PlayedSounds().size(), 2u);
}

TEST_F(GameAudioTest, WithTheSoundOffNothingReachesTheDevice) {
    GameAudio audio(headless.engine, settingsData);
    // The setting is changed after the services were built, so they must look at it on each play
    // and not keep a copy.
    settingsData->SetsfxState(false);
    audio.Sounds().Play(SoundType::Success, 1, false);
    EXPECT_TRUE(headless.audio.PlayedSounds().empty());
    settingsData->SetsfxState(true);
    audio.Sounds().Play(SoundType::Success, 1, false);
    ASSERT_EQ(headless.audio.PlayedSounds().size(), 1u);
    EXPECT_EQ(NameOfPlayed(0), "Success");
}

TEST_F(GameAudioTest, TheSoundSwitchSetsTheEnginesVolumeWhileTheServicesLive) {
    // No change is signalled once the services exist, so the volume of 0 below shows that the
    // constructor applies the current setting.
    settingsData->SetsfxState(false);  // read from the save before the services exist
    {
        GameAudio audio(headless.engine, settingsData);
        EXPECT_EQ(headless.engine.MasterVolume(), 0.f);
        settingsData->SetsfxState(true);
        EXPECT_EQ(headless.engine.MasterVolume(), 1.f);
        EXPECT_EQ(headless.audio.MasterVolume(), 1.f);
    }
    // The services are gone by now, so the engine must keep the volume of 1 it was last given.
    settingsData->SetsfxState(false);  // no longer routed to the engine
    EXPECT_EQ(headless.engine.MasterVolume(), 1.f);
}

TEST_F(GameAudioTest, AnEngineWithoutDevicesIsRefused) {
    engine::HeadlessPlatform platform;
    engine::HeadlessRenderer renderer({540, 960});
    engine::HeadlessTextMeasurer textMeasurer;
    // This engine lacks only its audio device and the next one only its haptics, so each missing
    // device is shown to be enough for a refusal.
    engine::Engine silent({platform, renderer, textMeasurer, nullptr, &headless.haptics});
    EXPECT_THROW(GameAudio(silent, settingsData), std::invalid_argument);
    engine::Engine still({platform, renderer, textMeasurer, &headless.audio, nullptr});
    EXPECT_THROW(GameAudio(still, settingsData), std::invalid_argument);
}

}  // namespace
}  // namespace hb
