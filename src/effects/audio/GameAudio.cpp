/*
 * Ties the sound services to one engine for the lifetime of the object. The constructor checks
 * both devices while the members are built, then copies the current master volume and subscribes
 * to its changes; the destructor unsubscribes.
 */
#include "effects/audio/GameAudio.h"

#include <stdexcept>

#include "core/data/MasterVolume.h"
#include "effects/audio/SoundBank.h"

namespace hb {

GameAudio::GameAudio(engine::Engine& engine, std::shared_ptr<SettingsData> settingsData)
    : _settings(SoundBank::Load(AudioOf(engine))),
      _sounds(_factory, settingsData),
      _haptics(HapticsOf(engine)),
      _vibrator(std::move(settingsData), _haptics) {
    // Reading the save may have switched the sound off before this existed.
    engine.SetMasterVolume(MasterVolume::Get());
    MasterVolume::SetSink([&engine](float volume) { engine.SetMasterVolume(volume); });
}

// The sink holds a reference to the engine, so it must not stay registered after this object.
GameAudio::~GameAudio() { MasterVolume::SetSink(nullptr); }

engine::IAudioDevice& GameAudio::AudioOf(const engine::Engine& engine) {
    if (engine.Audio() == nullptr) {
        throw std::invalid_argument(
            "[Sound] the engine has no audio device: the sounds need one, a silent one will do");
    }
    return *engine.Audio();
}

engine::IHapticsDevice& GameAudio::HapticsOf(const engine::Engine& engine) {
    if (engine.Haptics() == nullptr) {
        throw std::invalid_argument("[Sound] the engine has no haptic device: the vibrations need one");
    }
    return *engine.Haptics();
}

}  // namespace hb
