/*
 * Load turns each synthesized kind into a device sound and records its id and length, then passes
 * the clips on together with a maker of audio sources. Name supplies the key each sound is loaded
 * under.
 */
#include "effects/audio/SoundBank.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "effects/audio/EngineAudioSource.h"
#include "effects/audio/SoundSynth.h"

namespace hb {

Settings SoundBank::Load(engine::IAudioDevice& device) {
    std::vector<SettingsAudioClipsDicrionary> clips;
    for (SoundTypes::SoundType type : SoundSynth::Kinds) {
        const std::vector<float> samples = SoundSynth::Make(type);
        const int id = device.LoadSound(Name(type), samples);
        // The length follows from the sample count: Collect has 12789 samples, and 12789 / 44100
        // gives 0.29 s.
        clips.push_back({type, {id, static_cast<float>(samples.size()) / SoundSynth::SampleRate}});
    }
    // The lambda keeps a reference to the device for sources made later.
    return Settings(std::move(clips), [&device] { return std::make_unique<EngineAudioSource>(device); });
}

const char* SoundBank::Name(SoundTypes::SoundType type) {
    using SoundType = SoundTypes::SoundType;
    switch (type) {
        case SoundType::UpgradePop:
            return "UpgradePop";
        case SoundType::Collect:
            return "Collect";
        case SoundType::Buyed:
            return "Buyed";
        case SoundType::DrinkBottle:
            return "DrinkBottle";
        case SoundType::Success:
            return "Success";
    }
    throw std::invalid_argument("[Sound] no name for sound type " + std::to_string(static_cast<int>(type)));
}

}  // namespace hb
