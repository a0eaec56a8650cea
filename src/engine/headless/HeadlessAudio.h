#pragma once

#include <string>
#include <vector>

#include "engine/core/Backend.h"

namespace hb::engine {

/// Plays nothing; records every sound loaded and played.
class HeadlessAudio : public IAudioDevice {
public:
    struct Played {
        int soundId;
        float volume;
        float pitch;
    };

    int LoadSound(std::string name, const std::vector<float>& samples) override;
    void Play(int soundId, float volume, float pitch) override {
        played_.push_back({soundId, volume, pitch});
    }
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    float MasterVolume() const override { return masterVolume_; }

    const std::vector<std::string>& SoundNames() const { return names_; }
    const std::vector<Played>& PlayedSounds() const { return played_; }

private:
    std::vector<std::string> names_;
    std::vector<Played> played_;
    float masterVolume_ = 1;
};

}  // namespace hb::engine
