/*
 * Simulates playback by bookkeeping: loading stores a sound's length, playing turns that length
 * into an end time on a manual clock, and stopping or advancing the clock removes voices. Sound
 * ids are 1-based positions in the name and length lists, so both lists must grow together.
 */
#include "engine/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hb::engine {

namespace {

constexpr double kSampleRate = 44100;

}  // namespace

int HeadlessAudio::LoadSound(std::string name, const std::vector<float>& samples) {
    names_.push_back(std::move(name));
    lengthsSec_.push_back(static_cast<double>(samples.size()) / kSampleRate);
    return static_cast<int>(names_.size());
}

int HeadlessAudio::Play(int soundId, float volume, float pitch) {
    if (soundId < 1 || soundId > static_cast<int>(names_.size())) {
        throw std::out_of_range("[Audio] no sound with id " + std::to_string(soundId));
    }
    played_.push_back({soundId, volume, pitch});
    const double lengthSec = lengthsSec_[static_cast<std::size_t>(soundId - 1)];
    // Pitch 2 halves the time: 44100 samples end 0.5 s from now. A zero, negative or non-finite
    // pitch falls back to the full length.
    voices_.push_back(
        {++lastVoice_, nowSec_ + (std::isfinite(pitch) && pitch > 0 ? lengthSec / pitch : lengthSec)});
    return lastVoice_;
}

void HeadlessAudio::Stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool HeadlessAudio::IsPlaying(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [this, voice](const Voice& v) { return v.id == voice && nowSec_ < v.endSec; });
}

void HeadlessAudio::AdvanceTime(double seconds) {
    nowSec_ += seconds;
    std::erase_if(voices_, [this](const Voice& v) { return v.endSec <= nowSec_; });
}

}  // namespace hb::engine
