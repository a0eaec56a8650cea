#pragma once

#include <array>
#include <vector>

#include "settings/SoundTypes.h"

namespace hb {

/// The game's sound effects, made in code: each kind is a few tones and noise bursts with
/// their own envelopes, mixed and scaled to a peak of `Peak`. The same samples on every run.
class SoundSynth {
public:
    static constexpr int SampleRate = 44100;  // mono
    static constexpr float Peak = 0.9f;
    static constexpr std::array<SoundTypes::SoundType, 5> Kinds{
        SoundTypes::SoundType::UpgradePop, SoundTypes::SoundType::Collect, SoundTypes::SoundType::Buyed,
        SoundTypes::SoundType::DrinkBottle, SoundTypes::SoundType::Success};

    /// Samples of `type` in -1..1; throws std::invalid_argument for a value outside the kinds.
    static std::vector<float> Make(SoundTypes::SoundType type);
};

}  // namespace hb
