#pragma once

#include <memory>

#include "settings/IAudioSource.h"
#include "settings/Settings.h"
#include "settings/SoundModel.h"
#include "utils/Scheduler.h"

namespace hb {

class SoundPlayerPool;

/// One pooled sound: plays a model's clip, then goes back to its pool by itself once the clip
/// has had one and a half times its length.
class SoundPlayer {
public:
    static constexpr double ReturnLengthFactor = 1.5;

    SoundPlayer(const Settings& settings, std::unique_ptr<IAudioSource> audioSource)
        : m_settings(settings), audioSource(std::move(audioSource)) {}
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    /// Taken from `pool`: starts the model's clip and schedules the return. Throws
    /// std::out_of_range when the kind has no clip.
    void OnSpawned(const SoundModel& model, SoundPlayerPool& pool);
    /// Goes back to the pool `fadeTime` seconds from now.
    void Stop(float fadeTime);
    bool isPlay() const { return audioSource->IsPlaying(); }
    bool Spawned() const { return spawned; }
    IAudioSource& AudioSource() { return *audioSource; }

private:
    void ScheduleReturn(double delayMs);
    /// Only while spawned: clears the flag and hands the player back to its pool.
    void Return();

    const Settings& m_settings;
    std::unique_ptr<IAudioSource> audioSource;
    SoundPlayerPool* pool = nullptr;
    bool spawned = false;
    ScheduleHandle _pendingReturn;
};

}  // namespace hb
