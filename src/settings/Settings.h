#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "settings/IAudioSource.h"
#include "settings/SettingsAudioClipsDicrionary.h"

namespace hb {

/// The sound asset: the clip of every sound kind and the template of a sound player's audio
/// source. Filled once at start-up by the audio set-up.
class Settings {
public:
    using AudioSourceTemplate = std::function<std::unique_ptr<IAudioSource>()>;

    Settings(std::vector<SettingsAudioClipsDicrionary> audioClips, AudioSourceTemplate soundPlayerTemplate)
        : _audioClips(std::move(audioClips)), _soundPlayerTemplate(std::move(soundPlayerTemplate)) {}

    /// The clip of the first entry of `type`; throws std::out_of_range naming the kind when none.
    const AudioClip& GetAudioClip(SoundTypes::SoundType type) const;
    /// Makes the audio source of a new sound player.
    const AudioSourceTemplate& SoundPlayerTemplate() const { return _soundPlayerTemplate; }

private:
    std::vector<SettingsAudioClipsDicrionary> _audioClips;
    AudioSourceTemplate _soundPlayerTemplate;
};

}  // namespace hb
