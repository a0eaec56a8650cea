#pragma once

#include "settings/SoundModel.h"
#include "settings/SoundPlayer.h"
#include "settings/SoundPlayerPool.h"

namespace hb {

/// Makes a playing sound player for a model, taken from the pool.
class SoundPlayerFactory {
public:
    explicit SoundPlayerFactory(SoundPlayerPool& pool) : _pool(pool) {}

    SoundPlayer& Create(const SoundModel& model) {
        SoundPlayer& player = _pool.Spawn();
        try {
            player.OnSpawned(model, _pool);
        } catch (...) {
            _pool.Despawn(player);  // a kind without a clip keeps no player busy
            throw;
        }
        return player;
    }

private:
    SoundPlayerPool& _pool;
};

}  // namespace hb
