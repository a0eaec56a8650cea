/*
 * Play stops the last voice first, so `_voice` is already 0 if the device throws.
 */
#include "effects/audio/EngineAudioSource.h"

namespace hb {

void EngineAudioSource::Play(const AudioClip& clip, float volume, float pitch) {
    Stop();
    _voice = _device.Play(clip.id, volume, pitch);
}

void EngineAudioSource::Stop() {
    _device.Stop(_voice);
    _voice = 0;
}

}  // namespace hb
