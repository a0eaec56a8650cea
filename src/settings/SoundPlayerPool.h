#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "settings/Settings.h"
#include "settings/SoundPlayer.h"

namespace hb {

/// Idle sound players, each made with an audio source of the settings' template. Starts with
/// `InitialSize` players and grows when all are busy; it never shrinks.
class SoundPlayerPool {
public:
    static constexpr std::size_t InitialSize = 5;

    explicit SoundPlayerPool(const Settings& settings);

    /// An idle player (the longest idle), or a new one.
    SoundPlayer& Spawn();
    /// Takes the player back and stops its audio source.
    void Despawn(SoundPlayer& player);

    std::size_t Size() const { return _players.size(); }
    std::size_t IdleCount() const { return _idle.size(); }

private:
    const Settings& _settings;
    std::vector<std::unique_ptr<SoundPlayer>> _players;  // every player made; fixed addresses
    std::deque<SoundPlayer*> _idle;
};

}  // namespace hb
