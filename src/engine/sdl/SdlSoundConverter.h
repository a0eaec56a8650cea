#pragma once

#include <cstdint>
#include <vector>

namespace hb::engine {

/// Turns the game's mono float samples into the audio device's format. Pitch is done by
/// resampling: the samples are read as if recorded at 44100 x pitch Hz, so pitch 2 plays twice
/// as fast and an octave up.
class SdlSoundConverter {
public:
    static constexpr int kSourceRate = 44100;
    static constexpr float kMinPitch = 0.1f;  // lower pitches would make endless buffers
    static constexpr float kMaxPitch = 3.f;

    /// `format` is an SDL_AudioFormat, as Mix_QuerySpec reports it.
    SdlSoundConverter(int deviceRate, std::uint16_t format, int channels)
        : deviceRate_(deviceRate), format_(format), channels_(channels) {}

    /// `pitch` is clamped to kMinPitch..kMaxPitch; a non-finite pitch plays as made. Empty when
    /// SDL cannot convert.
    std::vector<std::uint8_t> Convert(const std::vector<float>& samples, float pitch) const;
    /// The pitch Convert really uses for `pitch`.
    static float ClampPitch(float pitch);

private:
    int deviceRate_;
    std::uint16_t format_;
    int channels_;
};

}  // namespace hb::engine
