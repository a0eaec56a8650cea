#pragma once

#include <string>
#include <vector>

namespace hb::engine {

/// Sound output. Sounds are synthesized in code and handed over as mono float samples.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// Registers a sound; the id plays it. 44100 Hz mono samples in -1..1.
    virtual int LoadSound(std::string name, const std::vector<float>& samples) = 0;
    /// Plays a sound once at `volume` 0..1 and `pitch` (1 = as made; 2 = an octave up). Returns
    /// the voice that plays it, or 0 when none does (silent device, every channel busy). Voices
    /// are never reused, so an old voice never names a later sound.
    virtual int Play(int soundId, float volume, float pitch) = 0;
    /// Stops a voice; a finished, stopped or unknown one (0 too) is ignored.
    virtual void Stop(int voice) = 0;
    /// True while the voice still sounds.
    virtual bool IsPlaying(int voice) const = 0;
    /// Master volume 0..1 applied to everything.
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

}  // namespace hb::engine
