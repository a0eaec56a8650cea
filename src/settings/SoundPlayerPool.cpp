/*
 * Keeps idle players in a queue, taken from the front and put back at the end, while the pool owns
 * all of them throughout.
 */
#include "settings/SoundPlayerPool.h"

namespace hb {

SoundPlayerPool::SoundPlayerPool(const Settings& settings) : _settings(settings) {
    for (std::size_t i = 0; i < InitialSize; ++i) {
        _players.push_back(std::make_unique<SoundPlayer>(_settings, _settings.SoundPlayerTemplate()()));
        _idle.push_back(_players.back().get());
    }
}

SoundPlayer& SoundPlayerPool::Spawn() {
    if (_idle.empty()) {
        // Stays out of the idle queue, since the caller gets it at once; it joins the queue on its
        // first Despawn.
        _players.push_back(std::make_unique<SoundPlayer>(_settings, _settings.SoundPlayerTemplate()()));
        return *_players.back();
    }
    SoundPlayer* player = _idle.front();
    _idle.pop_front();
    return *player;
}

void SoundPlayerPool::Despawn(SoundPlayer& player) {
    player.AudioSource().Stop();
    _idle.push_back(&player);
}

}  // namespace hb
