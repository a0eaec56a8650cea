/*
 * Runs one pooled sound from spawn to return: spawning starts the clip and a timer, Stop replaces
 * that timer with its own, and the timer's callback hands the player back.
 */
#include "settings/SoundPlayer.h"

#include "settings/SoundPlayerPool.h"

namespace hb {

// The pending callback captures `this`, so it is cancelled before the player is gone.
SoundPlayer::~SoundPlayer() { _pendingReturn.Dispose(); }

void SoundPlayer::OnSpawned(const SoundModel& model, SoundPlayerPool& from) {
    const AudioClip& clip = m_settings.GetAudioClip(model.type);
    spawned = true;
    audioSource->Play(clip, model.volume, model.pitch);
    pool = &from;
    // A clip of 2 s is returned after 2 * 1.5 * 1000 = 3000 ms.
    ScheduleReturn(clip.length * ReturnLengthFactor * 1000.0);
}

void SoundPlayer::Stop(float fadeTime) { ScheduleReturn(fadeTime * 1000.0); }

void SoundPlayer::ScheduleReturn(double delayMs) {
    _pendingReturn.Dispose();
    _pendingReturn = Scheduler::After(delayMs, [this] { Return(); });
}

void SoundPlayer::Return() {
    // Stop on a player already returned still sets a timer; its callback ends here, so the pool
    // does not queue the player twice.
    if (!spawned) {
        return;
    }
    spawned = false;
    _pendingReturn.Dispose();
    if (pool != nullptr) {
        pool->Despawn(*this);
    }
}

}  // namespace hb
