#pragma once

#include "engine/core/IAudioDevice.h"
#include "settings/IAudioSource.h"

namespace hb {

/// An audio source on the engine's audio device: one voice at a time, a new clip stops the
/// last one. The device must outlive the source.
class EngineAudioSource : public IAudioSource {
public:
    explicit EngineAudioSource(engine::IAudioDevice& device) : _device(device) {}

    /// Throws std::out_of_range when the device has no sound with the clip's id.
    void Play(const AudioClip& clip, float volume, float pitch) override;
    void Stop() override;
    bool IsPlaying() const override { return _device.IsPlaying(_voice); }

private:
    engine::IAudioDevice& _device;
    int _voice = 0;  // the device's voice of the last clip; 0: none
};

}  // namespace hb
