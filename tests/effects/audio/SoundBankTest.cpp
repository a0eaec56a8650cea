/*
 * Checks that loading the sound bank puts each synthesized kind on the device and returns settings
 * that map the kind to its clip. The clips are compared with the device's names and the
 * synthesizer's samples, then one is played through a source made by the settings.
 */
#include <gtest/gtest.h>

#include "effects/audio/SoundBank.h"
#include "effects/audio/SoundSynth.h"
#include "engine/headless/HeadlessAudio.h"

namespace hb {
namespace {

using SoundType = SoundTypes::SoundType;

TEST(SoundBank, LoadsEveryKindUnderItsNameWithItsLength) {
    engine::HeadlessAudio audio;
    const Settings settings = SoundBank::Load(audio);
    ASSERT_EQ(audio.SoundNames().size(), SoundSynth::Kinds.size());
    for (SoundType type : SoundSynth::Kinds) {
        SCOPED_TRACE(SoundBank::Name(type));
        const AudioClip& clip = settings.GetAudioClip(type);
        ASSERT_GE(clip.id, 1);
        // Ids count from 1, so the first loaded sound has its name at index 0.
        EXPECT_EQ(audio.SoundNames()[static_cast<std::size_t>(clip.id - 1)], SoundBank::Name(type));
        EXPECT_FLOAT_EQ(clip.length,
                        static_cast<float>(SoundSynth::Make(type).size()) / SoundSynth::SampleRate);
    }

    // The template is a factory: calling it makes a new source, which plays on the device the bank
    // was loaded into.
    const auto source = settings.SoundPlayerTemplate()();
    source->Play(settings.GetAudioClip(SoundType::Buyed), 1, 1);
    ASSERT_EQ(audio.PlayedSounds().size(), 1u);
    EXPECT_EQ(audio.PlayedSounds()[0].soundId, settings.GetAudioClip(SoundType::Buyed).id);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace hb
