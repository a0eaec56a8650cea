#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/IAudioDevice.h"
#include "engine/sdl/SdlSoundConverter.h"

struct Mix_Chunk;

namespace hb::engine {

/// Sound through SDL_mixer. When no audio device opens, the game runs on silently: sounds still
/// register and Play does nothing. Each pitch a sound is played at is converted once and kept
/// (a few per sound, least recently used out).
class SdlAudio : public IAudioDevice {
public:
    static constexpr int kChannels = 16;  // sounds playing at once
    static constexpr std::size_t kPitchesPerSound = 8;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int LoadSound(std::string name, const std::vector<float>& samples) override;
    /// Throws std::out_of_range for an id LoadSound did not give.
    int Play(int soundId, float volume, float pitch) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override { return masterVolume_; }

    bool IsOpen() const { return converter_.has_value(); }
    /// Id of the sound called `name`, or 0.
    int Find(const std::string& name) const;

private:
    struct Variant {
        int pitchKey = 0;  // pitch in hundredths
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;  // reads `bytes`, whose buffer a move keeps
        unsigned long lastUse = 0;
    };
    struct Sound {
        std::string name;
        std::vector<float> samples;
        std::vector<Variant> variants;
    };

    Variant* VariantFor(Sound& sound, float pitch);
    static void Free(Variant& variant);
    /// The mixer channel that last started `voice`, or -1.
    int ChannelOf(int voice) const;

    std::optional<SdlSoundConverter> converter_;  // empty while silent
    std::vector<Sound> sounds_;                   // id = index + 1
    float masterVolume_ = 1;
    unsigned long plays_ = 0;
    std::array<int, kChannels> channelVoices_{};  // the voice each channel started last
    int lastVoice_ = 0;
};

}  // namespace hb::engine
