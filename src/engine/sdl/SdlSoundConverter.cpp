/*
 * Turns mono float samples into bytes of the device's format, channel count and rate through an
 * SDL audio stream. Pitch is applied by declaring a different source rate, so a higher pitch also
 * shortens the sound.
 */
#include "engine/sdl/SdlSoundConverter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace hb::engine {

float SdlSoundConverter::ClampPitch(float pitch) {
    // NaN would pass through clamp, so non-finite values become the neutral 1.
    return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f;
}

std::vector<std::uint8_t> SdlSoundConverter::Convert(const std::vector<float>& samples, float pitch) const {
    if (samples.empty()) {
        return {};
    }
    const int sourceRate = static_cast<int>(std::lround(kSourceRate * ClampPitch(pitch)));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, sourceRate, format_, static_cast<Uint8>(channels_), deviceRate_);
    if (stream == nullptr) {
        return {};
    }
    // SDL's resampler holds back its last frames even when flushed: feed silence after the
    // sound and keep only the sound's own length.
    const std::vector<float> silence(kSourceRate / 10, 0.f);
    // Rounds up to keep the last partial frame: 100 samples from 44100 to 48000 Hz make 108.8, so
    // 109 frames.
    const auto frames = static_cast<std::size_t>(
        std::ceil(static_cast<double>(samples.size()) * deviceRate_ / static_cast<double>(sourceRate)));
    const std::size_t frameBytes = SDL_AUDIO_BITSIZE(format_) / 8 * static_cast<std::size_t>(channels_);
    std::vector<std::uint8_t> converted(frames * frameBytes);
    int read = 0;
    if (SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamPut(stream, silence.data(), static_cast<int>(silence.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        // The buffer's size limits the read, which cuts off the silence.
        read = SDL_AudioStreamGet(stream, converted.data(), static_cast<int>(converted.size()));
    }
    SDL_FreeAudioStream(stream);
    // An error leaves 0 or a negative count, and the result is empty.
    converted.resize(static_cast<std::size_t>(std::max(read, 0)));
    return converted;
}

}  // namespace hb::engine
