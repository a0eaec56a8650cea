/*
 * Plays sounds kept as float samples by converting them to the open device's format once per pitch
 * and handing the bytes to SDL_mixer. LoadSound only stores samples; the first Play at a pitch
 * makes the variant, which later plays reuse while it stays cached. Play returns a voice number,
 * and Stop and IsPlaying look it up in the table of voices the channels last started. Without a
 * device converter_ stays empty, and that is what the methods test before they touch the mixer.
 */
#include "engine/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/log/Logger.h"

namespace hb::engine {

namespace {

// A finite volume maps 0..1 to 0..MIX_MAX_VOLUME, so 0.5 gives 64 of 128; NaN and infinities count
// as silence.
int MixerVolume(float volume) {
    return static_cast<int>(
        std::lround((std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Logger::Warning(std::string("[Audio] no audio, the game stays silent: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(SdlSoundConverter::kSourceRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Logger::Warning(std::string("[Audio] no audio device, the game stays silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may open with another rate or channel count than asked for, so the converter is
    // built from what the mixer reports.
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    converter_.emplace(rate, format, channels);
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    if (!IsOpen()) {
        return;
    }
    Mix_HaltChannel(-1);
    // The chunks go while the mixer is still open, since Free asks it about its channels.
    for (Sound& sound : sounds_) {
        for (Variant& variant : sound.variants) {
            Free(variant);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::LoadSound(std::string name, const std::vector<float>& samples) {
    sounds_.push_back(Sound{std::move(name), samples, {}});
    return static_cast<int>(sounds_.size());
}

int SdlAudio::Find(const std::string& name) const {
    for (std::size_t i = 0; i < sounds_.size(); ++i) {
        if (sounds_[i].name == name) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

int SdlAudio::Play(int soundId, float volume, float pitch) {
    if (soundId < 1 || soundId > static_cast<int>(sounds_.size())) {
        throw std::out_of_range("[Audio] no sound with id " + std::to_string(soundId));
    }
    if (!IsOpen()) {
        return 0;
    }
    Variant* variant = VariantFor(sounds_[soundId - 1], pitch);
    if (variant == nullptr) {
        return 0;
    }
    const int channel = Mix_PlayChannel(-1, variant->chunk, 0);
    if (channel < 0 || channel >= kChannels) {  // every channel busy: this one is dropped
        return 0;
    }
    Mix_Volume(channel, MixerVolume(volume));
    // Voice numbers count up from 1, so a number whose channel has since been taken over matches
    // nothing.
    channelVoices_[static_cast<std::size_t>(channel)] = ++lastVoice_;
    return lastVoice_;
}

void SdlAudio::Stop(int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

bool SdlAudio::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    // The table keeps a voice after its sound has ended, so the mixer is asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlAudio::ChannelOf(int voice) const {
    // Voice 0 is refused before the search: channels that have played nothing hold 0 and would
    // match it.
    if (voice <= 0 || !IsOpen()) {
        return -1;
    }
    const auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
    return found == channelVoices_.end() ? -1 : static_cast<int>(found - channelVoices_.begin());
}

void SdlAudio::SetMasterVolume(float volume) {
    masterVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
    if (IsOpen()) {
        Mix_MasterVolume(MixerVolume(masterVolume_));
    }
}

SdlAudio::Variant* SdlAudio::VariantFor(Sound& sound, float pitch) {
    ++plays_;
    // Pitches are shared by hundredths: if ClampPitch leaves 1.234 alone, the key is 123 and the
    // samples are converted at 1.23.
    const int pitchKey = static_cast<int>(std::lround(SdlSoundConverter::ClampPitch(pitch) * 100));
    for (Variant& variant : sound.variants) {
        if (variant.pitchKey == pitchKey) {
            variant.lastUse = plays_;
            return &variant;
        }
    }
    Variant variant{pitchKey, converter_->Convert(sound.samples, static_cast<float>(pitchKey) / 100), nullptr,
                    plays_};
    if (variant.bytes.empty()) {
        return nullptr;
    }
    // The chunk points into variant.bytes without copying, so the two must live and go together.
    variant.chunk = Mix_QuickLoad_RAW(variant.bytes.data(), static_cast<Uint32>(variant.bytes.size()));
    if (variant.chunk == nullptr) {
        return nullptr;
    }
    // Room is made only once the new variant has loaded, so a failure costs no cached one.
    if (sound.variants.size() == kPitchesPerSound) {
        auto oldest =
            std::min_element(sound.variants.begin(), sound.variants.end(),
                             [](const Variant& a, const Variant& b) { return a.lastUse < b.lastUse; });
        Free(*oldest);
        sound.variants.erase(oldest);
    }
    sound.variants.push_back(std::move(variant));
    return &sound.variants.back();
}

void SdlAudio::Free(Variant& variant) {
    // A chunk still playing must stop before its bytes go.
    for (int channel = 0; channel < kChannels; ++channel) {
        if (Mix_GetChunk(channel) == variant.chunk) {
            Mix_HaltChannel(channel);
        }
    }
    Mix_FreeChunk(variant.chunk);
    variant.chunk = nullptr;
}

}  // namespace hb::engine
