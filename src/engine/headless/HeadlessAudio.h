#pragma once

#include <string>
#include <vector>

#include "engine/core/IAudioDevice.h"

namespace hb::engine {

/// Plays nothing; records every sound loaded and played. A voice sounds for its sound's length
/// divided by the pitch, on a clock of its own that only AdvanceTime moves.
class HeadlessAudio : public IAudioDevice {
public:
    struct Played {
        int soundId;
        float volume;
        float pitch;
    };

    int LoadSound(std::string name, const std::vector<float>& samples) override;
    /// Throws std::out_of_range for an id LoadSound did not give.
    int Play(int soundId, float volume, float pitch) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    float MasterVolume() const override { return masterVolume_; }

    const std::vector<std::string>& SoundNames() const { return names_; }
    const std::vector<Played>& PlayedSounds() const { return played_; }
    /// Moves the voices' clock; the voices that ended are dropped.
    void AdvanceTime(double seconds);

private:
    struct Voice {
        int id;
        double endSec;
    };

    std::vector<std::string> names_;
    std::vector<double> lengthsSec_;  // by sound id - 1
    std::vector<Played> played_;
    std::vector<Voice> voices_;  // still sounding or not yet dropped
    double nowSec_ = 0;
    int lastVoice_ = 0;
    float masterVolume_ = 1;
};

}  // namespace hb::engine
