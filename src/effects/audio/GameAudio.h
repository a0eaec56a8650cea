#pragma once

#include <memory>

#include "core/data/SettingsData.h"
#include "effects/audio/EngineHaptics.h"
#include "engine/core/Engine.h"
#include "engine/core/IAudioDevice.h"
#include "engine/core/IHapticsDevice.h"
#include "settings/Settings.h"
#include "settings/SoundManager.h"
#include "settings/SoundPlayerFactory.h"
#include "settings/SoundPlayerPool.h"
#include "settings/Vibrator.h"

namespace hb {

/// The sound and haptics services of a run on the engine's devices: the synthesized sounds, the
/// pool and factory of sound players, the `SoundManager` and the `Vibrator`, all on the player's
/// settings record. While it lives the master volume of the sound switch goes to the engine.
/// Build it once the player state is loaded; it must outlive the scheduler's pending work (the
/// players' returns and the powered-up pulses) and the engine must outlive it.
class GameAudio {
public:
    /// Throws std::invalid_argument when the engine has no audio or no haptic device.
    GameAudio(engine::Engine& engine, std::shared_ptr<SettingsData> settingsData);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    SoundManager& Sounds() { return _sounds; }
    Vibrator& Haptics() { return _vibrator; }

private:
    static engine::IAudioDevice& AudioOf(const engine::Engine& engine);
    static engine::IHapticsDevice& HapticsOf(const engine::Engine& engine);

    Settings _settings;
    SoundPlayerPool _pool{_settings};
    SoundPlayerFactory _factory{_pool};
    SoundManager _sounds;
    EngineHaptics _haptics;
    Vibrator _vibrator;
};

}  // namespace hb
