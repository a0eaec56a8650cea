/*
 * Builds a sound by adding partials into one buffer. Recipe lists the partials of a kind,
 * AddPartial renders each at its own start time, and Make sizes the buffer, mixes in double
 * precision and scales the result to the fixed peak. No state survives a call, so the result
 * depends on the kind alone.
 */
#include "effects/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>

namespace hb {

namespace {

enum class Wave { Sine, Square, Noise };

/// One tone or noise burst: a frequency glide under an envelope that rises over `attackSec`
/// and falls to silence at the end.
struct Partial {
    Wave wave;
    double startSec;
    double lengthSec;
    double fromHz;  // unused by noise
    double toHz;
    double gain;
    double attackSec = 0.003;
};

// Fields run in the order wave, start, length, from, to, gain, attack. Collect's second note
// starts at 0.07 s, before the first ends at 0.09 s, so the two overlap briefly. Gains matter only
// relative to each other, because Make rescales the mix.
std::vector<Partial> Recipe(SoundTypes::SoundType type) {
    using SoundType = SoundTypes::SoundType;
    switch (type) {
        case SoundType::UpgradePop:  // a bubble popping upwards
            return {{Wave::Sine, 0, 0.12, 380, 900, 1}, {Wave::Sine, 0, 0.08, 760, 1800, 0.3}};
        case SoundType::Collect:  // two bright coin notes
            return {{Wave::Square, 0, 0.09, 988, 988, 0.5},
                    {Wave::Square, 0.07, 0.22, 1319, 1319, 0.5},
                    {Wave::Sine, 0.07, 0.22, 2638, 2638, 0.2}};
        case SoundType::Buyed:  // a till: a rattle, then a ringing chord
            return {{Wave::Noise, 0, 0.05, 0, 0, 0.5, 0.001},
                    {Wave::Sine, 0.04, 0.3, 1568, 1568, 0.6},
                    {Wave::Sine, 0.04, 0.3, 2093, 2093, 0.4},
                    {Wave::Sine, 0.1, 0.25, 2637, 2637, 0.3}};
        case SoundType::DrinkBottle:  // three gulps over a fizz
            return {{Wave::Sine, 0, 0.07, 220, 440, 1},
                    {Wave::Sine, 0.08, 0.07, 260, 520, 0.9},
                    {Wave::Sine, 0.16, 0.09, 300, 640, 0.8},
                    {Wave::Noise, 0, 0.25, 0, 0, 0.08, 0.02}};
        case SoundType::Success:  // a rising major arpeggio
            return {{Wave::Sine, 0, 0.18, 523, 523, 0.7},
                    {Wave::Sine, 0.1, 0.18, 659, 659, 0.7},
                    {Wave::Sine, 0.2, 0.18, 784, 784, 0.7},
                    {Wave::Sine, 0.3, 0.35, 1047, 1047, 0.7},
                    {Wave::Square, 0.3, 0.35, 2093, 2093, 0.15}};
    }
    throw std::invalid_argument("[Sound] no synthesized sound for sound type " +
                                std::to_string(static_cast<int>(type)));
}

/// Odd harmonics up to the seventh: a square's body without its aliasing.
double SoftSquare(double phase) {
    // The factor and the divisors are those of the Fourier series of a square wave of height 1.
    return 4 / std::numbers::pi *
           (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5 + std::sin(7 * phase) / 7);
}

/// xorshift32: the same noise on every run and platform.
class Noise {
public:
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the 32-bit state to -1..1: dividing by 2^31 gives 0..2, and subtracting 1 centres
        // it.
        return static_cast<double>(_state) / 2147483648.0 - 1;
    }

private:
    // Must not be 0, since shifts and xors would keep a zero state at zero for ever.
    std::uint32_t _state = 0x9E3779B9u;
};

void AddPartial(const Partial& partial, std::vector<double>& mix) {
    const auto first = static_cast<std::size_t>(std::lround(partial.startSec * SoundSynth::SampleRate));
    const auto count = static_cast<std::size_t>(std::lround(partial.lengthSec * SoundSynth::SampleRate));
    // At least one sample, so the envelope never divides by zero.
    const double attack = std::max(partial.attackSec * SoundSynth::SampleRate, 1.0);
    Noise noise;
    double phase = 0;
    // Start, length and buffer size are rounded separately, so the last partial could otherwise
    // run a sample past the end.
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(count);
        // A linear rise times a squared fall: halfway through the partial the fall alone leaves
        // 0.25. The default attack of 0.003 s lasts about 132 samples.
        const double envelope = std::min(static_cast<double>(i) / attack, 1.0) * (1 - u) * (1 - u);
        double wave = 0;
        switch (partial.wave) {
            case Wave::Sine:
                wave = std::sin(phase);
                break;
            case Wave::Square:
                wave = SoftSquare(phase);
                break;
            case Wave::Noise:
                wave = noise.Next();
                break;
        }
        mix[first + i] += partial.gain * envelope * wave;
        // Noise has no pitch, and its zero frequencies would make the ratio below 0 / 0.
        if (partial.wave != Wave::Noise) {
            // The glide is exponential, so equal times give equal musical intervals: from 380 to
            // 900 Hz the midpoint is about 585 Hz, not 640.
            const double hz = partial.fromHz * std::pow(partial.toHz / partial.fromHz, u);
            // Phase is accumulated step by step, which keeps the wave continuous while the
            // frequency changes; wrapping it at a full turn keeps the number small.
            phase =
                std::fmod(phase + 2 * std::numbers::pi * hz / SoundSynth::SampleRate, 2 * std::numbers::pi);
        }
    }
}

}  // namespace

std::vector<float> SoundSynth::Make(SoundTypes::SoundType type) {
    const std::vector<Partial> partials = Recipe(type);
    double lengthSec = 0;
    for (const Partial& partial : partials) {
        // The latest end sets the length, not the sum: Success ends at 0.3 + 0.35 = 0.65 s, or
        // 28665 samples.
        lengthSec = std::max(lengthSec, partial.startSec + partial.lengthSec);
    }
    std::vector<double> mix(static_cast<std::size_t>(std::lround(lengthSec * SampleRate)), 0.0);
    for (const Partial& partial : partials) {
        AddPartial(partial, mix);
    }
    double peak = 0;
    for (double sample : mix) {
        peak = std::max(peak, std::abs(sample));
    }
    // A mix that peaks at 1.8 is halved; a silent one gets 0 instead of a division by zero.
    const double scale = peak > 0 ? Peak / peak : 0;
    std::vector<float> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [scale](double sample) { return static_cast<float>(sample * scale); });
    return samples;
}

}  // namespace hb
